/*
 * Parses rows of text into protobuf messages and writes each table's rows out as one asset. Every
 * text is cut into row bodies, and its table parses each body, tries to write it and claims its
 * keys. Keys are shared by all texts of a table, so duplicates are found across files and spare
 * keys follow the order of the texts. Errors carry a file and line, and are gathered over all
 * texts before anything is built.
 */
#include "tools/pack/tables.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <map>

#include "resources/tables/table_file.h"
#include "tools/pack/content_error.h"

namespace hall::pack {
namespace {

namespace protobuf = google::protobuf;

// Rows are found by these columns, so no two rows of a table may agree in one.
constexpr const char* kKeyColumns[] = {"keyId", "szmoduleKey", "szSoundName", "szGameObjectName"};
constexpr int kFirstSpareKey = 1'000'000'000;

std::string PlaceOf(const RowText& text, int lineInText) {
  return fmt::format("{}:{}", text.file, text.line + lineInText);
}

class Refuser : public protobuf::io::ErrorCollector {
 public:
  Refuser(const RowText& text, int firstLine) : text_(text), firstLine_(firstLine) {}

  void AddError(int line, int /*column*/, const std::string& message) override {
    // Only the first error is kept, to be thrown once the parser has returned. Protobuf gives line
    // -1 for errors without a position; these fall on the first line.
    if (!error_) error_.emplace(PlaceOf(text_, firstLine_ + std::max(line, 0)), message);
  }
  void ThrowIfFailed() const {
    if (error_) throw *error_;
  }

 private:
  const RowText& text_;
  int firstLine_;
  std::optional<ContentError> error_;
};

struct RowBody {
  int line;  // from 0
  std::string columns;
};

// Cuts `row { … } row { … }` apart. Each body keeps its line breaks.
std::vector<RowBody> SplitRows(const RowText& text) {
  Refuser refuser(text, 0);
  protobuf::io::ArrayInputStream stream(text.text.data(), static_cast<int>(text.text.size()));
  protobuf::io::Tokenizer tokens(&stream, &refuser);
  tokens.set_comment_style(protobuf::io::Tokenizer::SH_COMMENT_STYLE);
  tokens.set_allow_f_after_float(true);

  std::vector<RowBody> bodies;
  while (tokens.Next()) {
    RowBody body{tokens.current().line};
    const auto refuse = [&](std::string_view what) { throw ContentError(PlaceOf(text, body.line), what); };
    if (tokens.current().text != "row" || !tokens.Next() || tokens.current().text != "{")
      refuse("expected `row {`");
    for (int line = body.line; tokens.Next() && tokens.current().text != "}"; line = tokens.current().line) {
      body.columns.append(static_cast<size_t>(tokens.current().line - line), '\n');
      body.columns += tokens.current().text + ' ';
    }
    // An unclosed quote can swallow the brace, so the tokenizer's own message goes first.
    refuser.ThrowIfFailed();
    if (tokens.current().text != "}") refuse("the row does not end");
    bodies.push_back(std::move(body));
  }
  refuser.ThrowIfFailed();
  return bodies;
}

class Table {
 public:
  explicit Table(const TableInfo& info) : info_(info) {}

  void Add(const RowText& text, const RowBody& body) {
    const std::shared_ptr<pb::Message> row = NewRow(info_);
    Refuser refuser(text, body.line);
    protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&refuser);
    parser.ParseFromString(body.columns, row.get());
    refuser.ThrowIfFailed();

    const std::string place = PlaceOf(text, body.line);
    try {
      // A trial with this row alone, its bytes dropped, ties a TableError to the row's place;
      // Bytes writes all rows at once and could not tell which was wrong.
      WriteTableFile(info_, {row});
    } catch (const TableError& error) {
      throw ContentError(place, error.what());
    }
    ClaimKeys(*row, place);
    rows_.push_back(row);
  }

  std::string Bytes() const { return WriteTableFile(info_, rows_); }

 private:
  void ClaimKeys(pb::Message& row, const std::string& place) {
    const protobuf::Reflection& columns = *row.GetReflection();
    const auto* keyId = row.GetDescriptor()->FindFieldByName(kKeyColumns[0]);
    // Filled in before the loop, so that a spare key is claimed like a given one and a clash
    // between them is refused.
    if (!columns.HasField(row, keyId)) columns.SetInt32(&row, keyId, spareKey_++);

    for (const char* name : kKeyColumns) {
      const auto* column = row.GetDescriptor()->FindFieldByName(name);
      // Unset columns claim nothing, so many rows may leave out the same name.
      if (!column || !columns.HasField(row, column)) continue;
      std::string value;
      protobuf::TextFormat::PrintFieldValueToString(row, column, -1, &value);
      // The column's name is part of the key, as in "keyId 7", so equal values in different
      // columns do not clash.
      const auto [first, isNew] = places_.try_emplace(fmt::format("{} {}", name, value), place);
      if (isNew) continue;
      throw ContentError(place, fmt::format("{} of {} is given twice; first at {}", first->first, info_.file,
                                            first->second));
    }
  }

  const TableInfo& info_;
  RowList rows_;
  std::map<std::string, std::string> places_;  // of the row that has each key
  int spareKey_ = kFirstSpareKey;
};

}  // namespace

std::vector<PlannedAsset> BuildTables(const std::vector<RowText>& texts) {
  // The map's keys and the tables refer to the TableInfo objects, which must outlive it.
  std::map<std::string_view, Table> tables;
  for (const TableInfo& info : AllTables()) tables.emplace(info.file, info);

  std::vector<std::string> problems;
  for (const RowText& text : texts) {
    try {
      const auto table = tables.find(text.table);
      if (table == tables.end()) throw ContentError(PlaceOf(text, 0), "unknown table " + text.table);
      for (const RowBody& body : SplitRows(text)) table->second.Add(text, body);
    } catch (const ContentError& error) {
      // The first problem ends its own text only; the remaining texts are still checked, and all
      // problems are thrown together.
      problems.emplace_back(error.what());
    }
  }
  if (!problems.empty()) throw ContentError(problems);

  std::vector<PlannedAsset> assets;
  for (const auto& [name, table] : tables) {
    assets.push_back(
        {.bundle = "configs", .entry = {AssetKind::Text, std::string(name), "ABin"}, .bytes = table.Bytes()});
  }
  return assets;
}

}  // namespace hall::pack
