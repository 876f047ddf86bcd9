#include "loading/dump_lines.h"

namespace quorvex {

DumpLines DumpLines::split(std::string text) {
  auto storage = std::make_shared<Storage>();
  storage->text = std::move(text);
  std::string_view rest = storage->text;
  while (!rest.empty()) {
    std::size_t feed = rest.find('\n');
    if (feed == std::string_view::npos) {
      storage->lines.push_back(rest);
      break;
    }
    storage->lines.push_back(rest.substr(0, feed));
    rest.remove_prefix(feed + 1);
  }
  std::size_t count = storage->lines.size();
  return DumpLines(std::move(storage), 0, count);
}

DumpLines DumpLines::of(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  return split(std::move(text));
}

}  // namespace quorvex
