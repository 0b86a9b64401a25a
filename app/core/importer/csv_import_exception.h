#pragma once

#include <stdexcept>

namespace quorin {

/// A CSV file refused as a whole: larger than the import reads, or holding a cell or more records
/// than an import of memos can hold.
class CsvImportException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorin
