#pragma once

// A text or byte array written through a pointer, room made ahead in large steps: the
// XML writers of the envelopes and of the stored copies append millions of small
// pieces, each one copy with no capacity check of its own. The array holds what was
// written once the buffer is gone.
//
// `Text` is QString (units of QChar) or QByteArray (units of char).

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace net {

// A tag written often (an element's "<Name>", "</Name>"), kept inline when it fits in
// one fixed block, which is copied whole: what lies past the tag in the array is written
// over by the next piece.
template <class Text>
struct AppendTag {
    using Unit = std::remove_cvref_t<decltype(*std::declval<Text&>().data())>;
    static constexpr qsizetype kBlock = 32;

    Text text;
    std::array<Unit, kBlock> block{};
    bool inBlock = false;

    AppendTag() = default;
    explicit AppendTag(Text t) : text(std::move(t)), inBlock(text.size() <= kBlock) {
        if (inBlock) std::copy(text.begin(), text.end(), block.begin());
    }
};

template <class Text>
class AppendBuffer {
public:
    using Unit = std::remove_cvref_t<decltype(*std::declval<Text&>().data())>;

    explicit AppendBuffer(Text& out) : out_(out), size_(out.size()), capacity_(out.size()) {}
    AppendBuffer(const AppendBuffer&) = delete;
    AppendBuffer& operator=(const AppendBuffer&) = delete;
    ~AppendBuffer() { out_.resize(size_); }

    // Room for `n` more units (n > 0), to be taken with commit().
    Q_ALWAYS_INLINE Unit* room(qsizetype n) {
        if (size_ + n > capacity_) grow(n);
        return data_ + size_;
    }
    void commit(qsizetype n) { size_ += n; }

    void put(Unit unit) {
        *room(1) = unit;
        ++size_;
    }
    void put(const Unit* units, qsizetype n) {
        if (n == 0) return;
        std::memcpy(room(n), units, static_cast<std::size_t>(n) * sizeof(Unit));
        size_ += n;
    }
    void put(const Text& text) { put(text.constData(), text.size()); }
    Q_ALWAYS_INLINE void put(const AppendTag<Text>& tag) {
        if (!tag.inBlock) {
            put(tag.text);
            return;
        }
        std::memcpy(room(AppendTag<Text>::kBlock), tag.block.data(), sizeof tag.block);
        size_ += tag.text.size();
    }

private:
    // Out of line, so that every put() stays small enough to be written in place.
    Q_NEVER_INLINE void grow(qsizetype n) {
        capacity_ = std::max<qsizetype>(capacity_ * 2, size_ + n + 4096);
        out_.resize(capacity_);
        data_ = out_.data();
    }

    Text& out_;
    qsizetype size_;
    qsizetype capacity_;
    Unit* data_ = nullptr;
};

}  // namespace net
