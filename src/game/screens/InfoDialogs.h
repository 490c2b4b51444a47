#pragma once

#include <string>

#include "game/screens/MenuDialog.h"

namespace crumb {

/// Pages turned with "BUTTON_PREV" and "BUTTON_NEXT": the help's instructions with their pictures, the concept
/// drawings. `pages` lists each page's `components`; "PAGE_NUMBER" shows which page of how many.
class DialogPages : public MenuDialog {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onShow() override;
    void handleCommand(const std::string& command, Node& sender) override;
    bool onKey(const KeyEvent& event) override;

    int page() const { return page_; }
    int pageCount() const;

private:
    void show(int page);
    RecordPtr pages_;
    Node* holder_ = nullptr;
    int page_ = 0;
};

/// The credits: the names scroll up through a window while the family's photos (`kidPhotos`, node descriptors,
/// taken in turn) come and go beside them. A tap
/// closes them, once they have shown a moment; they close by themselves at the end.
class DialogCredits : public MenuDialog {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;
    bool onMouseLeftDown(Point at) override;

    double clipHeight = 250, clipY = 60;
    Millis startDelay = 2000, endDelay = 2000, scrollDuration = 60000;
    double startSpacing = 400, preNameSpacing = 28, nameSpacing = 32, postNameSpacing = 60, postHeadSpacing = 60;
    Millis noClickDelay = 4000;
    double labelsX = 680, labelMaxWidth = 688, slope = 0;
    double kidPhotoWidth = 300;
    int numKidPhotos = 12;
    Millis kidPhotoDelay = 7500, timePerKidPhoto = 8100, kidPhotoFadeTime = 1200;
    Point kidPhotoPos{0, 10};
    Point kidPhotoOffset{36, 380};

    /// How far the names have scrolled, from 0 to 1.
    double scrolled() const;
    /// The photo shown now, from 1, or 0 for none.
    int photoShown() const { return photo_; }

private:
    void layOut(const Record& desc);
    void showPhotos();
    RecordPtr photos_;
    Node* labels_ = nullptr;
    Node* photo_node_ = nullptr;
    double labelsY_ = 384;
    double height_ = 0;
    Millis shown_ = 0;
    int photo_ = 0;
};

} // namespace crumb
