// A list with several names: copies of a SharedList all see, and change, the same elements.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace crumb {

template <class T>
class SharedList {
public:
    std::vector<T>& items() const { return *items_; }

    decltype(auto) operator[](int index) const { return items_->at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(items_->size()); }
    bool empty() const { return items_->empty(); }
    bool has(int index) const { return index >= 0 && index < size(); }
    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }
    void push_back(T item) const { items_->push_back(std::move(item)); }

private:
    std::shared_ptr<std::vector<T>> items_ = std::make_shared<std::vector<T>>();
};

}  // namespace crumb
