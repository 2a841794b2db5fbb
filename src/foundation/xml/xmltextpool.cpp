#include "foundation/xml/xmltextpool.h"

#include <QArrayData>
#include <QArrayDataPointer>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace zandrel {

// The pool hands each text one reference on its block and points the text into the block, which relies on how
// Qt 6 keeps a string: a block header (QArrayData) whose ref_ counts the strings that hold the block, and a string
// made of that header, a pointer anywhere into the block's units and a size, which the three-argument constructor
// takes over without counting a reference. The compiler checks the shape here; the counting itself is checked by
// the pool's tests (a text alone on its block is detached, and the sanitizer build sees a block leaked or freed
// early). A Qt that keeps its strings otherwise fails to build this file.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(7, 0, 0));
static_assert(std::is_same_v<QString::DataPointer, QArrayDataPointer<char16_t>>);
static_assert(std::is_same_v<decltype(QArrayData::ref_), QBasicAtomicInt>);
static_assert(std::is_base_of_v<QArrayData, QTypedArrayData<char16_t>>);
static_assert(std::is_same_v<decltype(QString::DataPointer::d), QTypedArrayData<char16_t> *>);
static_assert(std::is_same_v<decltype(QString::DataPointer::ptr), char16_t *>);
static_assert(std::is_same_v<decltype(QString::DataPointer::size), qsizetype>);
static_assert(sizeof(QString) == 2 * sizeof(void *) + sizeof(qsizetype));
static_assert(std::is_nothrow_constructible_v<QString::DataPointer, QTypedArrayData<char16_t> *, char16_t *,
                                              qsizetype>);
static_assert(std::is_constructible_v<QString, QString::DataPointer &&>);

namespace {
// Large enough that the per-block cost vanishes, small enough that a few texts kept after their document is gone
// do not keep much of it alive.
constexpr qsizetype kSmallestBlockUnits = 512;
} // namespace

// A small document's texts fit in one block of about their size, so that little of it stays unused.
XmlTextPool::XmlTextPool(qsizetype expectedUnits)
    : mBlockUnits(std::clamp(expectedUnits, kSmallestBlockUnits, XmlTextPool::kLargestBlockUnits))
{
}

XmlTextPool::~XmlTextPool()
{
    returnUnusedReferences();
}

// A block holds at most one text per two units (a unit and its null): that many references are counted on it at
// once, so that making a text costs no atomic operation.
void XmlTextPool::newBlock(qsizetype units)
{
    returnUnusedReferences();
    mBlock = QString(units, Qt::Uninitialized);
    mUsed = 0;
    mReferencesAhead = int(units / 2);
    mBlock.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(mReferencesAhead);
}

// The pool's own reference keeps the count above zero.
void XmlTextPool::returnUnusedReferences()
{
    if (mReferencesAhead > 0)
        mBlock.data_ptr().d_ptr()->ref_.fetchAndSubRelaxed(mReferencesAhead);
    mReferencesAhead = 0;
}

// The string shares the block's data (one more reference on it) and points into it; a null follows its units, so
// that utf16() and the other calls that expect one find it. The block is never written where a string already
// points, and any change to a string copies it first, since the pool or another string also holds the block; a
// string left alone on its block may grow in place over units no one else sees.
QString XmlTextPool::make(QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > kOwnBlockUnits)
        return text.toString();
    char16_t *const start = roomFor(size);
    std::memcpy(start, text.utf16(), size_t(size) * sizeof(char16_t));
    return taken(start, size);
}

// Room for units and the null after them at the end of the block (a new block when it has too little left).
char16_t *XmlTextPool::roomFor(qsizetype units)
{
    Q_ASSERT(units <= kOwnBlockUnits);
    if (mBlock.isNull() || mUsed + units + 1 > mBlock.size())
        newBlock(std::max(mBlockUnits, units + 1));
    return mBlock.data_ptr().data() + mUsed;
}

// The size units written at start, the end of the used part of the block, become a string.
QString XmlTextPool::taken(char16_t *start, qsizetype size)
{
    start[size] = u'\0';
    mUsed += size + 1;
    Q_ASSERT(mReferencesAhead > 0);
    --mReferencesAhead;
    // Takes over one of the references counted ahead.
    return QString(QString::DataPointer(mBlock.data_ptr().d_ptr(), start, size));
}

} // namespace zandrel
