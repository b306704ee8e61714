/*
 * Turns table files into rows and back, driven by the TableInfo of each table. Reading takes sizes
 * and rows off the front of a shrinking view; writing appends the same pieces to a string. Some
 * files hold a column in another type than the row class has under that tag. For these, Retag
 * moves the field to its twin's tag before decoding and back after encoding.
 */
#include "resources/tables/table_file.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "protocol/codec.h"

namespace hall {
namespace {

// The list file is expanded with HALL_TABLE defined to make one TableInfo per line, with file and
// row names turned into text. The table manager expands the same list for its members, so both
// keep the same order.
constexpr TableInfo kTables[] = {
#define HALL_TABLE(file, row, member, twin_tag) {#file, #row, twin_tag},
#include "resources/tables/tables.inc"
#undef HALL_TABLE
};

// The twin of a column sits this far above it: with twin_tag 5, the row class holds the other type
// under tag 1005.
constexpr int kTwinOffset = 1000;

[[noreturn]] void Fail(const TableInfo& table, std::string_view problem) {
  throw TableError(fmt::format("Table {}: {}", table.file, problem));
}

// Returns a view into the caller's buffer, without a copy, and moves the caller's view past it.
std::string_view Take(const TableInfo& table, std::string_view& bytes, size_t count) {
  if (bytes.size() < count) Fail(table, "the file is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

size_t TakeSize(const TableInfo& table, std::string_view& bytes) {
  const std::string_view size = Take(table, bytes, sizeof(uint16_t));
  // Low byte first: 02 01 gives 258.
  return static_cast<uint8_t>(size[0]) | static_cast<uint8_t>(size[1]) << 8;
}

void AppendSize(const TableInfo& table, std::string& out, size_t size) {
  // Both the row count and each row's length must fit 16 bits, so 65535 is the most for either.
  if (size > std::numeric_limits<uint16_t>::max()) Fail(table, "too many rows, or a row too long");
  out += static_cast<char>(size & 0xFF);
  out += static_cast<char>(size >> 8);
}

// The encoded row with the fields of tag `from` under tag `to`.
std::string Retag(const TableInfo& table, std::string_view row, int from, int to) {
  // Parsed as unknown fields, a row keeps each field's tag and wire type without a message type
  // being needed.
  google::protobuf::UnknownFieldSet fields;
  if (!fields.ParseFromArray(row.data(), static_cast<int>(row.size()))) Fail(table, "a row is malformed");
  google::protobuf::UnknownFieldSet moved;
  for (int i = 0; i < fields.field_count(); ++i) {
    const auto& field = fields.field(i);
    if (field.number() != from) {
      moved.AddField(field);
    } else if (field.type() == field.TYPE_VARINT) {
      moved.AddVarint(to, field.varint());
    } else if (field.type() == field.TYPE_FIXED32) {
      moved.AddFixed32(to, field.fixed32());
    } else if (field.type() == field.TYPE_LENGTH_DELIMITED) {
      moved.AddLengthDelimited(to, field.length_delimited());
    } else {
      // Reached by 64-bit and group fields under the moved tag; other tags may carry them.
      Fail(table, "a row is malformed");
    }
  }
  std::string retagged;
  moved.SerializeToString(&retagged);
  return retagged;
}

void DecodeRow(const TableInfo& table, std::string_view bytes, pb::Message& row) {
  try {
    if (table.twin_tag == 0) return DecodeMessage(bytes, row);
    // Decoded under its own tag, the field would meet a column of the wrong type.
    DecodeMessage(Retag(table, bytes, table.twin_tag, table.twin_tag + kTwinOffset), row);
  } catch (const CodecError& error) {
    Fail(table, error.what());
  }
}

std::string EncodeRow(const TableInfo& table, const pb::Message& row) {
  std::vector<const google::protobuf::FieldDescriptor*> columns;
  // Lists only the columns that are set, so a twin left unset does no harm.
  row.GetReflection()->ListFields(row, &columns);
  const int twin = table.twin_tag + kTwinOffset;
  for (const auto* column : columns) {
    const int tag = column->number();
    // With twin_tag 5, tag 5 is refused, 1005 allowed and 1006 refused. With twin_tag 0,
    // everything above 1000 is refused.
    if (tag == table.twin_tag || (tag > kTwinOffset && tag != twin)) {
      Fail(table, fmt::format("this table holds the twin of {} instead", column->name()));
    }
  }
  return table.twin_tag == 0 ? EncodeMessage(row) : Retag(table, EncodeMessage(row), twin, table.twin_tag);
}

}  // namespace

// The array lasts for the whole run, so tables may keep pointers into it.
std::span<const TableInfo> AllTables() { return kTables; }

const TableInfo* FindTable(std::string_view file) {
  const auto* found = std::ranges::find(kTables, file, &TableInfo::file);
  return found != std::end(kTables) ? found : nullptr;
}

// The row type must name a message in hall.rows that is linked into the program.
std::unique_ptr<pb::Message> NewRow(const TableInfo& table) {
  const auto& pool = *google::protobuf::DescriptorPool::generated_pool();
  const auto* type = pool.FindMessageTypeByName(fmt::format("hall.rows.{}", table.row_type));
  return std::unique_ptr<pb::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

RowList ReadTableFile(const TableInfo& table, std::string_view bytes) {
  const auto prototype = NewRow(table);
  RowList rows;
  // The bytes 01 00 02 00 08 05 are one row of length 2, whose field 1 is 5. A count of zero gives
  // an empty list.
  for (size_t left = TakeSize(table, bytes); left > 0; --left) {
    const size_t length = TakeSize(table, bytes);
    // The new row belongs to the list before it is decoded, so it is freed if decoding throws.
    DecodeRow(table, Take(table, bytes, length), *rows.emplace_back(prototype->New()));
  }
  return rows;
}

std::string WriteTableFile(const TableInfo& table, const RowList& rows) {
  std::string file;
  AppendSize(table, file, rows.size());
  for (const auto& row : rows) {
    const std::string bytes = EncodeRow(table, *row);
    AppendSize(table, file, bytes.size());
    file += bytes;
  }
  return file;
}

}  // namespace hall
