/*
 * Checks the built-in shapes in three stages: the bare mesh data, the mesh filter that content
 * uses to name a shape, and the picture drawn from it. The first stage walks over each vertex and
 * index of a new mesh. The second sets fields by name, as loaded content would, and the third
 * renders a shape and reads back the centre pixel. Together they cover the way from a number in
 * content to a lit surface.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics3d/Bounds.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/VectorNear.h"

using namespace engine;
using test::expectNear;

namespace {

TEST(PrimitiveMesh, ShapesHaveTheirSizeValidTrianglesAndOutwardNormals) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {
      {PrimitiveType::Box, {1.f, 1.f, 1.f}},
      {PrimitiveType::Cylinder, {1.f, 2.f, 1.f}},
      {PrimitiveType::Sphere, {1.f, 1.f, 1.f}},
      {PrimitiveType::Quad, {1.f, 1.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    auto mesh = makePrimitiveMesh(c.type);
    // Has to stop the test here, as the bounds below start from the first vertex.
    ASSERT_FALSE(mesh->vertices.empty());
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    // An index equal to the vertex count would already read past the end when the mesh is drawn.
    EXPECT_TRUE(std::all_of(mesh->triangles.begin(), mesh->triangles.end(),
                            [&](std::uint32_t i) { return i < mesh->vertices.size(); }));
    // Starts at a vertex with no size, not at the origin, so the box holds nothing but points of
    // the mesh. That is what makes the check on its centre mean something.
    Bounds bounds{mesh->vertices.front(), Vector3::zero()};
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      bounds.encapsulate(mesh->vertices[i]);
      EXPECT_NEAR(mesh->normals[i].magnitude(), 1.f, 1e-5f);
      // Outward: away from the centre (the quad faces -z).
      float outward = c.type == PrimitiveType::Quad ? -mesh->normals[i].z : Vector3::dot(mesh->normals[i], mesh->vertices[i]);
      EXPECT_GT(outward, 0.f) << i;
    }
    expectNear(bounds.center, Vector3::zero(), 1e-5f);
    expectNear(bounds.size(), c.size, 1e-5f);
  }
  // The type None still gives a mesh object, just one without vertices, so the result can be used
  // without a null check.
  EXPECT_TRUE(makePrimitiveMesh(PrimitiveType::None)->vertices.empty());
}

TEST(PrimitiveMesh, ContentNamesThemThroughTheMeshFilter) {
  SceneRuntime runtime;
  auto filter = runtime.createObject("Door")->addComponent<MeshFilter>();
  // Setting the field by name builds the mesh at once; no frame has to run before it is there.
  setField(*filter, "primitive", int(PrimitiveType::Cylinder));
  ASSERT_TRUE(filter->mesh);
  EXPECT_EQ(filter->primitive, PrimitiveType::Cylinder);
  // The filter makes a mesh of its own, so the vertex count is compared with a new cylinder, not
  // the pointer.
  EXPECT_EQ(filter->mesh->vertices.size(), makePrimitiveMesh(PrimitiveType::Cylinder)->vertices.size());
  EXPECT_EQ(getField(*filter, "primitive"), int(PrimitiveType::Cylinder));

  auto camera = runtime.createObject("Game")->addComponent<VirtualCamera>();
  // A nested value reaches into the lens by field name.
  setField(*camera, "lens", {{"fieldOfView", 40.f}});
  setField(*camera, "priority", 3);
  EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 40.f);
  EXPECT_EQ(camera->priority, 3);
}

using PrimitiveMeshDrawing = test::RenderFixture;

// Seen head on under a light along the view, each closed shape shows its lit front, never the
// dark back drawn over it.
TEST_F(PrimitiveMeshDrawing, ClosedShapesShowTheirFront) {
  // The camera at z = -10 looks along +z, the same way as the light, so the surfaces facing it are
  // the lit ones.
  renderer->defaultLight().direction = Vector3::forward();
  // Without ambient light a face turned away from the light stays black, which tells front and
  // back apart.
  renderer->defaultLight().ambient = Color::black();
  addCamera({0.f, 0.f, -10.f}, false);
  // Lives outside the loop because the renderers are given its address.
  Material white;
  for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Sphere, PrimitiveType::Quad}) {
    SCOPED_TRACE(int(type));
    GameObject* object = runtime.createObject("Shape");
    object->transform().setLocalScale({3.f, 3.f, 3.f});
    setField(*object->addComponent<MeshFilter>(), "primitive", int(type));
    object->addComponent<MeshRenderer>()->setMaterial(&white);
    runtime.frame(1.f / 60.f);
    std::array<int, 4> centre = pixelAt(kSize.width / 2, kSize.height / 2);
    // A lit white front is close to 255. If the back of a closed shape were drawn over it, the
    // value would be near 0.
    EXPECT_GT(centre[0], 200);
    // Red and green must match, as white under the light should show no tint.
    EXPECT_EQ(centre[0], centre[1]);
    // Cleared before the next shape, which is made at the same place and would otherwise share the
    // centre pixel with this one.
    runtime.destroyImmediate(object);
  }
}

}  // namespace
