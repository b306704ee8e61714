/*
 * Resolves a path one segment at a time, starting from the top object of the world. FindObjects
 * cuts a segment off the front, and Search turns the objects reached so far into those that match
 * below them, which are the roots for the next segment. Outline and TextsOf go the other way and
 * turn a tree into text for a script to read.
 */
#include "tools/drive/object_path.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/base/type_name.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"

namespace hall::drive {
namespace {

struct Segment {
  bool Matches(const Object& object) const {
    if (is_text) {
      const Label* label = object.GetComponent<Label>();
      return label && label->PlainText() == name;
    }
    // Only names with a "*" go through fnmatch; a "?" or "[" in any other name stands for itself.
    return is_pattern ? fnmatch(name.c_str(), object.name().c_str(), 0) == 0 : object.name() == name;
  }

  std::string name;
  bool is_text = false;
  bool is_pattern = false;
  size_t ordinal = 0;  // From 1; 0 takes every match.
};

Segment TakeSegment(std::string_view& path) {
  if (path.starts_with('=')) return {.name = std::string(std::exchange(path, {}).substr(1)), .is_text = true};
  std::string_view name = path.substr(0, path.find('/'));
  // The slash goes too, unless the name ends the path; so "List/" means the same as "List".
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  size_t ordinal = 0;
  if (const size_t mark = name.rfind('#'); mark != name.npos) {
    std::from_chars(name.data() + mark + 1, name.data() + name.size(), ordinal);
    // "Item#3" becomes the name "Item" with ordinal 3. "Item#x" and "Item#0" leave the ordinal at
    // 0, and the mark stays part of the name.
    if (ordinal > 0) name = name.substr(0, mark);
  }
  return {.name = std::string(name), .is_pattern = name.find('*') != name.npos, .ordinal = ordinal};
}

// Breadth first. A root itself may match a text, so that "Button/=OK" works wherever the label is.
std::vector<Object*> Search(const std::vector<Object*>& roots, const Segment& segment,
                            bool include_inactive) {
  std::vector<Object*> reached = roots;
  const std::set<const Object*> is_root(roots.begin(), roots.end());
  std::vector<Object*> found;
  if (segment.is_text)
    std::ranges::copy_if(roots, std::back_inserter(found),
                         [&](Object* root) { return segment.Matches(*root); });
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const auto& child : reached[next]->children()) {
      // An object skipped here is not queued either, so everything below it is left out as well.
      if (!include_inactive && (!child->activeSelf() || child->doomed())) continue;
      if (segment.Matches(*child)) found.push_back(child.get());
      // A root that lies below another root is in the queue already; a second entry would find its
      // children twice.
      if (!is_root.contains(child.get())) reached.push_back(child.get());
    }
  }
  if (segment.ordinal == 0) return found;
  // The ordinal counts through the matches of all roots together, and one past the last match
  // finds nothing.
  if (segment.ordinal > found.size()) return {};
  return {found[segment.ordinal - 1]};
}

void AppendOutline(const Object& parent, size_t depth, std::string& outline) {
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    outline.append(2 * depth, ' ').append(child->name());
    for (const auto& owned : child->components()) {
      const Component& component = *owned;
      outline += " <" + TypeName(typeid(component)) + ">";
    }
    if (const Label* label = child->GetComponent<Label>()) outline += " \"" + label->PlainText() + "\"";
    outline += '\n';
    AppendOutline(*child, depth + 1, outline);
  }
}

}  // namespace

std::vector<Object*> FindObjects(std::string_view path, bool include_inactive) {
  std::vector<Object*> found = {&The<World>().top()};
  do {
    found = Search(found, TakeSegment(path), include_inactive);
  } while (!path.empty());
  return found;
}

std::vector<std::string> TextsOf(const Object& object) {
  std::vector<std::string> texts;
  for (const Label* label : object.GetComponentsInChildren<Label>()) {
    if (label->IsRunning()) texts.push_back(label->PlainText());
  }
  return texts;
}

std::string Outline(const Object& object) {
  std::string outline;
  AppendOutline(object, 0, outline);
  return outline;
}

}  // namespace hall::drive
