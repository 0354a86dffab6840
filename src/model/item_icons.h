// The images of the items' icons, kept by a backend beside its control. The control's item
// state holds the icon each item shows as an id (ItemStates::icon); this table holds the image
// for each id. An image set again (the same key) keeps its id, one entry serves every item that
// shows it, and it goes with the last of them.
#pragma once

#include <limits>
#include <map>
#include <utility>

#include "model/quorvel.h"

namespace quorvel {

// `Key` tells images apart (ordered by <); `Image` is what the backend draws.
template <class Image, class Key = Image> class ItemIcons {
public:
    // Shows `image`, known by `key`, on `item`. False when the item showed it already or is out
    // of range.
    bool set(Quorvel& q, int item, const Key& key, const Image& image) {
        if (!ItemStates::inRange(item)) return false;
        const int was = q.itemStates().icon(item);
        auto known = ids_.find(key);
        if (known != ids_.end() && known->second == was) return false;
        int id = 0;
        if (known != ids_.end()) {
            id = known->second;
            ++images_.at(id).items;
        } else {
            id = freeId();
            ids_.emplace(key, id);
            images_.emplace(id, Entry{key, image, 1});
        }
        release(was);
        q.setItemIcon(item, id);
        return true;
    }
    // No icon on `item`; false when it showed none.
    bool clear(Quorvel& q, int item) {
        const int was = q.itemStates().icon(item);
        if (was == 0) return false;
        release(was);
        q.setItemIcon(item, 0);
        return true;
    }
    // The image item `item` shows; nullptr for none.
    const Image* image(const Quorvel& q, int item) const { return byId(q.itemStates().icon(item)); }
    const Image* byId(int id) const {
        const auto it = images_.find(id);
        return it != images_.end() ? &it->second.image : nullptr;
    }
    // How many different images the items show.
    std::size_t size() const { return images_.size(); }
    bool empty() const { return images_.empty(); }

private:
    struct Entry {
        Key key;
        Image image;
        int items;
    };
    // The next id no image holds; wraps round past the largest.
    int freeId() {
        do {
            next_ = next_ < std::numeric_limits<int>::max() ? next_ + 1 : 1;
        } while (images_.count(next_) != 0);
        return next_;
    }
    void release(int id) {
        const auto it = images_.find(id);
        if (it == images_.end() || --it->second.items > 0) return;
        ids_.erase(it->second.key);
        images_.erase(it);
    }
    std::map<Key, int> ids_;
    std::map<int, Entry> images_;
    int next_ = 0;
};

} // namespace quorvel
