#pragma once

#include <QPointer>

#include <vector>

class QImage;
class QLabel;

// An image control array: element 0 is a label the window owns; further
// elements are loaded beside it as copies of its look, start hidden and are
// unloaded again, last first, so indices stay dense. Places are in twips; an
// element sizes itself to its picture. Indices outside the array are ignored,
// so a stale index cannot crash.
class ImageArray {
public:
    explicit ImageArray(QLabel* first);
    ~ImageArray();
    ImageArray(const ImageArray&) = delete;
    ImageArray& operator=(const ImageArray&) = delete;

    int count() const { return int(elements_.size()); }
    QLabel* element(int index) const;

    // Only the index right after the last element can be loaded, and only the
    // last element other than element 0 unloaded.
    bool load(int index);
    bool unload(int index);

    double leftTwips(int index) const;
    double topTwips(int index) const;
    void setLeftTwips(int index, double twips);
    void setTopTwips(int index, double twips);
    bool setPicture(int index, const QImage& picture);
    bool visible(int index) const;
    void setVisible(int index, bool on);

private:
    std::vector<QPointer<QLabel>> elements_;
};
