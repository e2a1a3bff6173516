#pragma once

#include <string>
#include <utility>

#include "framework/events/EventKey.h"
#include "framework/events/EventName.h"
#include "framework/events/IEvent.h"
#include "framework/helpers/TypeName.h"

namespace Vorn {

template <class... TEventData>
class Event;

// An event with one payload. The raiser owns it; every handler of one delivery shares it and
// may set stopPropagate to end a propagation.
template <class TEventData>
class Event<TEventData> : public IEvent {
 public:
  Event(EventKey<TEventData> key, TEventData data) : _eventName(key.name), _data(std::move(data)) {}
  // For names that are only known at run time (designer-set, samples).
  Event(EventName eventName, TEventData data) : _eventName(eventName), _data(std::move(data)) {}

  std::string_view eventName() const override { return _eventName.text(); }
  EventName name() const { return _eventName; }
  void setEventName(EventName eventName) { _eventName = eventName; }
  TEventData& data() { return _data; }
  const TEventData& data() const { return _data; }
  void setData(TEventData data) { _data = std::move(data); }
  bool stopPropagate() const { return _stopPropagate; }
  void setStopPropagate(bool stop) { _stopPropagate = stop; }

  std::string toString() const { return "Event with type of data " + shortTypeName<TEventData>(); }

 private:
  EventName _eventName;
  TEventData _data;
  bool _stopPropagate = false;
};

// An event with two payloads; the dispatcher has no operations for it.
template <class TEventData1, class TEventData2>
class Event<TEventData1, TEventData2> : public IEvent {
 public:
  Event(EventName eventName, TEventData1 data1, TEventData2 data2)
      : _eventName(eventName), _data1(std::move(data1)), _data2(std::move(data2)) {}

  std::string_view eventName() const override { return _eventName.text(); }
  void setEventName(EventName eventName) { _eventName = eventName; }
  TEventData1& data1() { return _data1; }
  TEventData2& data2() { return _data2; }
  void setData1(TEventData1 data) { _data1 = std::move(data); }
  void setData2(TEventData2 data) { _data2 = std::move(data); }
  bool stopPropagate() const { return _stopPropagate; }
  void setStopPropagate(bool stop) { _stopPropagate = stop; }

  std::string toString() const { return "Event with type of data " + shortTypeName<TEventData1>(); }

 private:
  EventName _eventName;
  TEventData1 _data1;
  TEventData2 _data2;
  bool _stopPropagate = false;
};

}  // namespace Vorn
