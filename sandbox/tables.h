// The configuration tables as the client gets them, so that both sides agree on rooms, chips and prices.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/tables/table_file.h"

namespace hall::sandbox {

class Tables {
 public:
  explicit Tables(std::filesystem::path content) : content_(std::move(content)) {}

  // In file order; they live as long as this does. Name the file when it differs from the row's class.
  // Without packed content every table is empty.
  template <class Row>
  std::vector<const Row*> Rows(std::string_view file = Row::descriptor()->name()) {
    std::vector<const Row*> rows;
    for (const auto& row : Load(file)) rows.push_back(&dynamic_cast<const Row&>(*row));
    return rows;
  }

 private:
  const RowList& Load(std::string_view file);

  const std::filesystem::path content_;
  std::map<std::string_view, RowList> loaded_;
};

}  // namespace hall::sandbox
