/*
 * Publishes the four edges of a padding to scripts, through setters that have the rectangle using
 * it laid out again when an edge really changes.
 */
#include "engine/ui/Padding.h"

#include "engine/script/Class.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

template <int Padding::*Edge>
void SetEdge(Padding& padding, int value) {
  // A padding without a user just stores the value, as there is nothing to lay out.
  if (Change(padding.*Edge, value) && padding.user) Layout::MarkForRebuild(*padding.user);
}

template <int Padding::*Edge>
int GetEdge(Padding& padding) {
  return padding.*Edge;
}

template <int Padding::*Edge>
void DescribeEdge(Class<Padding>& c, std::string_view name) {
  c.Field<Edge>(name, Stored);
  c.Property<&GetEdge<Edge>, &SetEdge<Edge>>(name);
}

}  // namespace

void Padding::Describe(Class<Padding>& c) {
  c.Publish("Engine.Padding");
  c.Constructor<int, int, int, int>(Defaults(0, 0, 0, 0));
  DescribeEdge<&Padding::left>(c, "left");
  DescribeEdge<&Padding::right>(c, "right");
  DescribeEdge<&Padding::top>(c, "top");
  DescribeEdge<&Padding::bottom>(c, "bottom");
}
ENGINE_CLASS(Padding);

}  // namespace Engine
