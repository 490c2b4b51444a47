/*
 * Sells a restaurant's upgrades. Entry loads the list for the restaurant shown from its script and
 * builds a picture, a name and words beside each price tag. One index ties everything together:
 * the list entry, the button, the tag, the stamp and the price all share it. A tap goes through
 * the campaign flow, which decides on the purchase; the scene keeps no account of money or goods,
 * but reads both from the player's profile whenever it refreshes.
 */
#include "game/screens/SceneShop.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/campaign/CampaignFlow.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/TapAction.h"

namespace crumb {

namespace {

constexpr std::size_t kUpgrades = 6;
/// The width of an upgrade's name and words, which stay on its card.
constexpr double kTextWidth = 132;
constexpr double kTextGap = 4;
constexpr double kSmallestText = 0.6;

std::string indexed(const char* prefix, std::size_t i) {
    return prefix + std::to_string(i);
}

/// An upgrade's words start below its name and end above its price tag: words that would reach the tag (a long
/// name, a long description in another language) are set smaller, in lines as wide as before.
void fitAbovePrice(Label* name, Label* text, const Node& price) {
    if (!name || !text)
        return;
    // The name's height is known only after it is laid out, and a name that wraps onto more lines
    // pushes the words down.
    name->refresh();
    text->y = std::max(text->y, name->y + name->height + kTextGap);
    const double room = price.y - kTextGap - text->y;
    // The wrap width grows as the scale shrinks, so lines keep their width on screen: at 0.8 the
    // text wraps at 165 and is drawn 132 wide. If no size fits, the words keep the smallest one
    // tried.
    for (double scale = 1; scale >= kSmallestText; scale -= 0.05) {
        text->maxWidth = kTextWidth / scale;
        text->refresh();
        text->scaleX = text->scaleY = scale;
        if (text->height * scale <= room)
            return;
    }
}

} // namespace

// Returns at most kUpgrades entries in the script's order, passing over those that are no records.
// A script that leaves no list gives an empty result, and one that fails throws on to the caller.
std::vector<ShopUpgrade> restaurantUpgrades(Environment& env, int restaurant) {
    // The file adds to the level description: it runs on an empty one, and the one there is put back after.
    const Value kept = env.global("levelDesc");
    env.setGlobal("levelDesc", Record::make());
    std::vector<ShopUpgrade> upgrades;
    try {
        env.dofile("script/upgrades/rest" + std::to_string(restaurant) + "_upgrades");
        const Record* desc = env.global("levelDesc").record();
        if (const Record* list = desc ? desc->get(Key("upgrades")).record() : nullptr)
            for (std::size_t i = 1, n = list->length(); i <= n && upgrades.size() < kUpgrades; ++i)
                if (const Record* u = list->at(i).record())
                    upgrades.push_back({u->get(Key("id")).asString(), u->get(Key("image")).asString(),
                                        u->get(Key("nameId")).asString(), u->get(Key("textId")).asString()});
    } catch (...) {
        // The old description goes back on this path too, or a failed script would leave its own
        // half-filled one for whoever reads the global next.
        env.setGlobal("levelDesc", kept);
        throw;
    }
    env.setGlobal("levelDesc", kept);
    return upgrades;
}

void SceneShop::bind(Classes& classes) {
    classes.derive<SceneShop>("SceneShop", "Scene");
}

void SceneShop::init(const Record& desc) {
    Scene::init(desc);
    if (Node* back = getChild("BUTTON_MAP"))
        onTap(*back, [this] {
            if (CampaignScreens* screens = CampaignScreens::of(engine()))
                screens->backToCalendar();
        });
    // The taps are set before any upgrades are loaded; a tap on a slot without one is turned away
    // by the index check in buy.
    for (std::size_t i = 0; i < kUpgrades; ++i)
        if (Node* button = getChild(indexed("BUTTON_UPGRADE_", i)))
            onTap(*button, [this, i] { buy(i); });
}

void SceneShop::onEnter() {
    engine().sound().setMusicAndMood("CALENDAR", "", false, {"music"});
    const CampaignScreens* screens = CampaignScreens::of(engine());
    restaurant_ = screens ? screens->shownRestaurant() : 1;
    // The list is replaced only when the loader returns, so a script that throws leaves the
    // earlier one, which is empty on the first visit.
    engine().guard("the shop's upgrades", [&] { upgrades_ = restaurantUpgrades(engine().env(), restaurant_); });
    Node* prices = getChild("NODE_PRICES");
    for (std::size_t i = 0; i < upgrades_.size() && prices; ++i) {
        Node* price = getChild(indexed("PRICE_UPGRADE_", i));
        if (!price)
            continue;
        // Everything is placed from the price tag. For a tag at (200, 400) the picture is at (204,
        // 260), the name at (340, 264) and the words at (340, 314), which leaves 82 units for the
        // words if the name doesn't push them down.
        const ShopUpgrade& u = upgrades_[i];
        prices->newChild(Record{{"class", "Sprite"},
                                {"name", indexed("UPGRADE_IMAGE_", i)},
                                {"image", u.image},
                                {"x", price->x + 4},
                                {"y", price->y - 140},
                                {"anchor", "topLeft"}});
        auto title = prices->newChild(Record{{"class", "Label"},
                                             {"name", indexed("UPGRADE_NAME_", i)},
                                             {"textId", u.nameId},
                                             {"font", "FONT_SHOP_NAME:sceneshop"},
                                             {"x", price->x + 140},
                                             {"y", price->y - 136},
                                             {"maxWidth", kTextWidth}});
        auto text = prices->newChild(Record{{"class", "Label"},
                                            {"name", indexed("UPGRADE_TEXT_", i)},
                                            {"textId", u.textId},
                                            {"font", "FONT_SHOP_TEXT:sceneshop"},
                                            {"x", price->x + 140},
                                            {"y", price->y - 86},
                                            {"maxWidth", kTextWidth}});
        // Both labels must exist by now, as the room for the words depends on the height of the
        // name.
        fitAbovePrice(dynamic_cast<Label*>(title.get()), dynamic_cast<Label*>(text.get()), *price);
    }
    refresh();
}

bool SceneShop::buy(std::size_t index) {
    CampaignScreens* screens = CampaignScreens::of(engine());
    // The order matters: the index is checked before it is used, and the flow is asked last,
    // because that call makes the purchase. Any answer but Bought leaves the screen as it was,
    // without a sound.
    if (!screens || index >= upgrades_.size() ||
        screens->flow().buy(upgrades_[index].id, restaurant_, upgradePrice(index)) != Purchase::Bought)
        return false;
    engine().sound().playSample("SOUND_SHOP_BUY", {"sound"});
    refresh();
    return true;
}

// Works everything out again from the profile, so it can be called at any time after a change.
// Without a player there are no credits and nothing is owned.
void SceneShop::refresh() {
    CampaignScreens* screens = CampaignScreens::of(engine());
    const PlayerProfile* player = screens ? screens->flow().player() : nullptr;
    const std::int64_t credits = player ? player->credits : 0;
    if (auto* value = dynamic_cast<Label*>(getChild("LABEL_CREDITS_VALUE")))
        value->setText(value->numberText(static_cast<double>(credits)));
    for (std::size_t i = 0; i < kUpgrades; ++i) {
        auto* button = dynamic_cast<Button*>(getChild(indexed("BUTTON_UPGRADE_", i)));
        Node* price = getChild(indexed("PRICE_UPGRADE_", i));
        Node* stamp = getChild(indexed("BOUGHT_", i));
        // Slots past the end of the list are hidden; the tests below check this first, so they
        // never read beyond it.
        const bool offered = i < upgrades_.size();
        const bool owned = offered && player && player->isObjectBought(upgrades_[i].id, restaurant_);
        const bool affordable = offered && credits >= upgradePrice(i);
        if (price)
            price->visible = offered;
        if (stamp)
            stamp->visible = owned;
        if (button) {
            // An owned upgrade swaps its button for the stamp. One that costs too much keeps its
            // button, dimmed and disabled; credits equal to the price are enough.
            button->visible = offered && !owned;
            button->enabled = affordable && !owned;
            button->alpha = affordable ? 1.0 : 0.45;
        }
    }
}

} // namespace crumb
