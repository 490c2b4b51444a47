#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/Object.h"
#include "game/tray/Tray.h"

namespace crumb {

/// Where a source is in its life: it may prepare (a pie in the oven), then is available, and may decay back to
/// inactive when nobody collects it in time.
enum class ButtonState { Inactive, Prepare, Available, Decay };
const char* buttonStateName(ButtonState state);
std::optional<ButtonState> buttonStateFrom(std::string_view name);

/// A source of one ingredient: bread, a honey tap, a pie coming out of the oven, a laid egg. The heroine works
/// at it and the ingredient goes onto her tray. A notify object may take over any step (a cooker cooks what is
/// made here, a collector gathers it into its own stock); up to two status objects follow its state and stock.
class IngredientButton : public LevelObject, public TraySource {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    bool onClick() override;
    bool allowWork(Character* actor) override;
    bool onWorkStart(Task& work) override;
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkFinish(Task& work) override;
    void onDisplayStockChange() override;
    void updateAppearance() override;
    /// The tray built a product with this button's ingredient.
    virtual std::optional<bool> onCommit(std::string product, double x, double y, bool last);

    // The looks of the states; status objects may replace them.
    virtual void onStartPreparing();
    virtual void onBecomeAvailable();
    virtual void onDecay();
    virtual void onDeactivate();

    virtual std::string getIngredientNameForLogic();
    virtual std::string getIngredientNameForTrayIcon();
    virtual std::vector<std::string> listPossibleIngredients();
    virtual Point getProductCenter();

    virtual void defaultOnWorkStart(Task& work);
    void defaultOnWorkFinish(Task& work, bool success);
    virtual void defaultOnCommit(std::string product, double x, double y);
    virtual bool allowIngredientWork(Character* actor);
    bool checkTrayAvailable(Task& work);
    void setIngredientAndResource(std::string ingredient);
    static std::string getIngredientNameFromResource(std::string_view artName);
    void handleClickEffect(bool correct);

    // What a collector does for the sources that name it as their notify object.
    std::string notify_getIngredientNameForLogic(IngredientButton& source);
    std::string notify_getIngredientNameForTrayIcon(IngredientButton& source);
    bool notify_allowWork(IngredientButton& source, Character* actor);
    bool notify_onWorkStart(IngredientButton& source, Task& work);
    std::optional<bool> notify_onWorkFinish(IngredientButton& source, Task& work);
    bool notify_onCommit(IngredientButton& source, std::string product, double x, double y);

    // The state machine and the stock.
    ButtonState state() const { return state_; }
    void setState(ButtonState state);
    /// How long the source has been in its state (the phase timer of a prepare, a decay).
    Millis timeInState() const { return inState_; }
    bool checkStock() const { return !usesStock || stock > 0; }
    void incStock(int amount, bool showAtOnce = true);
    void decStock(bool showAtOnce = true);
    int displayStock() const { return displayStock_; }
    /// The shown stock catches up by that much (a thrown copy has landed).
    void incDisplayStock(int amount = 1);
    /// A copy of the button's picture flies to a point of the layer and lands there.
    void throwCopy(Point to, Node& layer, std::function<void()> landed);
    /// A copy of the button's picture flies from a point of the layer, its top-left corner there, to the button.
    void throwCopyIn(Point fromTopLeft, Node& layer, std::function<void()> landed);

    void update(Millis dt) override;

    // TraySource.
    std::string trayIngredient() override { return getIngredientNameForLogic(); }
    std::optional<bool> trayCommitted(const std::string& product, Point at, bool last) override;

    std::string ingredientName;
    std::string notifyObjectId;
    Ref<Object> notifyObject;
    std::vector<Ref<Object>> statusObjects;
    std::string workAnimation = "WORK";
    std::string workDirection = "up";
    int workCycles = -1;
    std::string workWhenFinished = "default";
    double workFrameTime = 100;
    std::string workSound;
    std::string workLoop;
    Millis prepareDuration = 0;
    double prepareFrameTime = -1;
    std::optional<Millis> decayDelay;
    Millis decayDuration = 1000;
    double decayFrameTime = -1;
    double inactiveFrameTime = 100;
    bool doInactiveAnimation = false;
    double productFrameTime = 150;
    int worth = 1;
    std::optional<Point> compoundPosition;
    std::string compoundTipType;
    RecordPtr availableBlink;
    bool blinkWhenAvailable = true;
    bool allowRestockOverload = true;
    bool deactivateOnWorkFinish = false;
    bool usesStock = false;
    int stock = 0;
    int maxStock = 0;

private:
    /// The notify object's hook of that name, when it has one; nothing when it answers nothing.
    Value askNotify(std::string_view hook, std::initializer_list<Value> args);
    bool notifyHas(std::string_view hook) const;
    /// Asks each status object's hook in turn; true once one answered something.
    bool askStatus(std::string_view hook, bool untilTruthy = false);
    void tellStatus(std::string_view hook);
    void placeRunOutHint();
    void showStock();
    void flyCopy(Point from, Point to, Node& layer, std::function<void()> landed);

    ButtonState state_ = ButtonState::Available;
    Millis inState_ = 0;
    int displayStock_ = 0;
};

} // namespace crumb
