/*
 * Binds each sample component class to the text name it is registered under, in one pass over a
 * registry the caller passes in. Every name is the C++ qualified name with dots in place of "::",
 * and classes outside any namespace keep their bare name.
 */
#include "framework/samples/FrameworkSampleTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "framework/samples/AsyncAwait_Instead_Of_Coroutines.h"
#include "framework/samples/ComponentA.h"
#include "framework/samples/ComponentB.h"
#include "framework/samples/CustomCoroutineTest.h"
#include "framework/samples/DispatcherNoNeedRemoveListenerTest.h"
#include "framework/samples/IndexerSyntaxTest.h"
#include "framework/samples/JuiceBoxTest.h"
#include "framework/samples/NotifyPropertyChangesTest.h"
#include "framework/samples/RefDispatcher.h"
#include "framework/samples/SerializerTest.h"
#include "framework/samples/SingletonClassTestScript.h"

void registerFrameworkSampleTypes(engine::TypeRegistry& registry) {
  registry.add<AsyncAwait_Instead_Of_Coroutines>("AsyncAwait_Instead_Of_Coroutines");
  registry.add<ComponentA>("ComponentA");
  registry.add<ComponentB>("ComponentB");
  registry.add<CustomCoroutineTest>("CustomCoroutineTest");
  registry.add<Temp::Tests::DispatcherNoNeedRemoveListenerTest>("Temp.Tests.DispatcherNoNeedRemoveListenerTest");
  // The derived class adds no members, yet it is a separate type with its own name, so it gets an
  // entry beside its base.
  registry.add<Temp::Tests::DispatcherNoNeedRemoveListenerTestScript>("Temp.Tests.DispatcherNoNeedRemoveListenerTestScript");
  // Dispatcher is a namespace here, distinct from the class Vorn::Dispatcher.
  registry.add<Dispatcher::Referance::RefDispatcher>("Dispatcher.Referance.RefDispatcher");
  registry.add<IndexerSyntaxTest>("IndexerSyntaxTest");
  registry.add<VornCore::JuiceBoxTest>("VornCore.JuiceBoxTest");
  registry.add<VornCore::NotifyPropertyChangesTest>("VornCore.NotifyPropertyChangesTest");
  registry.add<VornCore::SerializerChildTest>("VornCore.SerializerChildTest");
  registry.add<VornCore::SerializerTest>("VornCore.SerializerTest");
  registry.add<SingletonClassTestScript>("SingletonClassTestScript");
}
