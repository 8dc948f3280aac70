/*
 * Keeps values end to end in blocks of 1024 and finds each again by its running number, from the
 * end offsets alone.
 */
#include "platform/ado/Recordset.h"

#include <sqlext.h>

namespace Ado {

namespace {
constexpr size_t ValuesPerBlock = 1024;
}

bool Field::isBinary() const {
    return sqlType == SQL_BINARY || sqlType == SQL_VARBINARY || sqlType == SQL_LONGVARBINARY;
}

QByteArrayView Recordset::bytes(qsizetype record, qsizetype field) const {
    const size_t index = cell(record, field);
    const size_t block = index / ValuesPerBlock;
    const char* start = (block < m_fullBlocks.size() ? m_fullBlocks[block] : m_openBlock).data();
    // The first value of a block starts at 0, another where its predecessor ended: value 1025 lies
    // in block 1, from m_ends[1024] to m_ends[1025].
    return {start + (index % ValuesPerBlock == 0 ? 0 : m_ends[index - 1]), start + m_ends[index]};
}

void Recordset::endValue(bool isNull) {
    m_ends.push_back(m_openBlock.size());
    m_nulls.push_back(isNull);
    if (m_ends.size() % ValuesPerBlock == 0) {
        m_fullBlocks.push_back(m_openBlock);  // a copy has no room to spare
        m_openBlock.clear();
    }
}

}  // namespace Ado
