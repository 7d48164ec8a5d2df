#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace rovane {

// A growable array list that hands out its buffer, so hot loops can walk it without a copy. The
// buffer may be longer than the list: the slots past Count() hold whatever was there before.
template <typename T>
class QuickList {
 public:
  static constexpr std::size_t kDefaultCapacity = 8;
  static constexpr std::size_t kMinGrownCapacity = 32;

  QuickList() : QuickList(kDefaultCapacity) {}
  explicit QuickList(std::size_t capacity)
      : buffer(capacity == 0 ? nullptr : std::make_unique<T[]>(capacity)), capacity_(capacity) {}

  void Add(const T& item) {
    if (!buffer || size == capacity_) AllocateMore();
    buffer[size++] = item;
  }

  // The first element equal to `item`, if any; the later ones move down, order kept.
  void Remove(const T& item) {
    for (std::size_t i = 0; i < size; ++i) {
      if (buffer[i] == item) {
        RemoveAt(static_cast<int>(i));
        return;
      }
    }
  }

  // An index at or past Count() is ignored; a negative one is refused.
  void RemoveAt(int index) {
    if (index < 0) throw std::out_of_range("QuickList::RemoveAt: negative index " + std::to_string(index));
    const auto at = static_cast<std::size_t>(index);
    if (!buffer || at >= size) return;
    std::move(&buffer[at + 1], &buffer[size], &buffer[at]);
    buffer[--size] = T{};
  }

  std::size_t Count() const { return size; }
  std::size_t Capacity() const { return capacity_; }

  // Any slot of the buffer, also past Count(); outside the buffer the index is refused.
  T& operator[](std::size_t i) { return buffer[Checked(i)]; }
  const T& operator[](std::size_t i) const { return buffer[Checked(i)]; }

  // Empties the list; the buffer and its contents stay.
  void Clear() { size = 0; }
  // Empties the list and drops the buffer.
  void Release() {
    size = 0;
    buffer.reset();
    capacity_ = 0;
  }
  // Shrinks the buffer to exactly Count() elements (none when empty).
  void Trim() {
    if (size == 0) {
      Release();
      return;
    }
    if (capacity_ == size) return;
    auto trimmed = std::make_unique<T[]>(size);
    std::move(&buffer[0], &buffer[size], &trimmed[0]);
    buffer = std::move(trimmed);
    capacity_ = size;
  }
  // Trim(), then the buffer itself (the list's own storage, not a copy); empty for an empty list.
  std::span<T> ToArray() {
    Trim();
    return buffer ? std::span<T>(buffer.get(), size) : std::span<T>();
  }

 private:
  std::size_t Checked(std::size_t i) const {
    if (i >= capacity_) {
      throw std::out_of_range("QuickList: index " + std::to_string(i) + " past a buffer of " +
                              std::to_string(capacity_));
    }
    return i;
  }

  void AllocateMore() {
    const std::size_t grown = buffer ? std::max(capacity_ * 2, kMinGrownCapacity) : kMinGrownCapacity;
    auto next = std::make_unique<T[]>(grown);
    if (buffer) std::move(&buffer[0], &buffer[capacity_], &next[0]);
    buffer = std::move(next);
    capacity_ = grown;
  }

  std::unique_ptr<T[]> buffer;
  std::size_t size = 0;
  std::size_t capacity_ = 0;
};

}  // namespace rovane
