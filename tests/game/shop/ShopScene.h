/*
 * Builds the JSON scene that the shop tests load, and the default list of skins. Scene first turns
 * its two lists into text fragments: items, model prefabs, buttons, button records and item paths.
 * It then splices them into a fixed template holding the money keeper, the sticks, the unlocker
 * and both shops. The objects refer to each other by path or name, so a name changed in one
 * fragment must change wherever it is used, including in the tests.
 */
#pragma once
#include <string>
#include <vector>

#include "game/collection/BallsName.h"

namespace shopscene {

/// Scene text for the shops' tests: a canvas with the ball shop (one button per
/// skin of `skins`, in that order, closed skins not interactable), the stick
/// shop (Medium for 3000, Ultra for 7000), the balance, the purchase sound, the
/// skin holder with a model per skin and a ball wearing it.
inline std::string Scene(const std::vector<game::BallsName>& skins,
                         const std::vector<game::BallsName>& shopButtons) {
    // Commas follow from where each fragment lands. Prefabs and buttons come after a fixed entry,
    // so each piece begins with a comma; items, records and paths open their array, so the first
    // piece has none. Empty lists therefore still give valid JSON, which the stick shop tests use
    // by passing no ball buttons.
    std::string items, prefabs, buttons, records, list;
    for (size_t k = 0; k < skins.size(); ++k) {
        // Items and models are named by place, so a test can author one name twice.
        const std::string place = std::to_string(k);
        // The skin's number, as opposed to its place. Two entries for V would be Item0 and Item1,
        // both with number 1.
        const std::string id = std::to_string(static_cast<int>(skins[k]));
        const std::string comma = k == 0 ? "" : ",";
        // A raw literal ends at the first parenthesis followed by a quote, which is where each
        // value is spliced in. The closing quote of the JSON name opens the next literal, so
        // moving a break can unbalance the quotes.
        items += comma + R"({"name": "Item)" + place +
                 R"(", "components": [{"type": "BallItem", "_name": )" + id +
                 R"(, "model": "@Ball)" + place + R"("}]})";
        // The key has to match the item's model reference: "@Ball0" points to the prefab "Ball0".
        // The skin number on the mesh lets a test see which model the ball wears.
        prefabs +=
            R"(, "Ball)" + place + R"(": {"name": "Model)" + place +
            R"(", "children": [{"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "sphere", "skin": )" +
            id + "}]}]}";
        // Paths are listed in the order of the skins, under the Balls object that the template
        // gives these items as children.
        list += comma + "\"/Balls/Item" + place + "\"";
    }
    int i = 0;
    for (game::BallsName skin : shopButtons) {
        // A second button for one skin (a fault some tests make) gets its own name.
        std::string name = game::BallsNameText(skin);
        while (buttons.find("\"Skin" + name + "\"") != std::string::npos) name += "2";
        // Five buttons to a row, 200 apart, while each is 150 wide, so a tap at the middle of one
        // cannot hit its neighbour. Button 0 is at (-400, 400), button 4 at (400, 400) and button
        // 7 at (0, 200). The row uses integer division before the cast.
        const float x = -400.0f + 200.0f * static_cast<float>(i % 5);
        const float y = 400.0f - 200.0f * static_cast<float>(i / 5);
        buttons +=
            R"(, {"name": "Skin)" + name + R"(", "position": [)" + std::to_string(x) + ", " +
            std::to_string(y) +
            R"(, 0], "components": [{"type": "RectTransform", "size": [150, 150]}, {"type": "Image"}, {"type": "Button", "interactable": false}]})";
        // Holds the number of the skin and the name of its button, including an added 2. Two
        // records can thus name one skin but different buttons, which is the fault the menu has to
        // report.
        records += std::string(records.empty() ? "" : ",") + R"({"Name": )" +
                   std::to_string(static_cast<int>(skin)) + R"(, "Button": "Skin)" + name + "\"}";
        ++i;
    }
    // Both shops start inactive and wait for Open. Only Random and Close have their click action
    // written here; the other buttons get theirs from code. The three sticks share one prefab and
    // differ in trajectoryPointsCount (12, 18, 26), by which a test can tell which one is current.
    return R"({
  "objects": [
    {"name": "Money", "components": [{"type": "MoneyKeeper"}]},
    {"name": "Buy", "components": [{"type": "AudioSource", "clip": "purchase"}, {"type": "BuySound"}]},
    {"name": "Balls", "components": [{"type": "BallsHolder", "balls": [)" +
           list + R"(]}, {"type": "BallOpeners", "_holder": "."}], "children": [)" + items + R"(]},
    {"name": "Ball", "children": [{"name": "Skin", "components": [{"type": "CurrentBallModel", "_holder": "/Balls"}]}]},
    {"name": "GolfSticks", "components": [{"type": "GolfStickDataHolder", "sticks": ["Simple", "Medium", "Ultra"]}],
     "children": [
       {"name": "Simple", "components": [{"type": "GolfStickItem", "stick": "@Stick", "stickSettings": {"trajectoryPointsCount": 12}}]},
       {"name": "Medium", "components": [{"type": "GolfStickItem", "stick": "@Stick", "stickSettings": {"trajectoryPointsCount": 18}}]},
       {"name": "Ultra", "components": [{"type": "GolfStickItem", "stick": "@Stick", "stickSettings": {"trajectoryPointsCount": 26}}]}]},
    {"name": "Unlock", "components": [{"type": "UnlockRandom", "opener": "/Balls", "_moneyKeeper": "/Money", "_sound": "/Buy"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "BallShop", "active": false, "components": [{"type": "RectTransform", "size": [1080, 1920]},
        {"type": "BuyBallsMenu", "_whatchByMoney": "Watch", "_buyRandom": "Random", "CloseButton": "Close",
         "selfRect": ".", "_openers": "/Balls", "holder": "/Balls", "ballButtons": [)" +
           records + R"(]}],
       "children": [
        {"name": "Random", "components": [{"type": "RectTransform", "size": [300, 150]}, {"type": "Image"}, {"type": "Button", "onClick": "UnlockRandom.Unlock"}]},
        {"name": "Watch", "components": [{"type": "RectTransform", "size": [300, 150]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Close", "components": [{"type": "RectTransform", "size": [120, 120]}, {"type": "Image"}, {"type": "Button", "onClick": "BuyBallsMenu.Disable"}, {"type": "DropInClip", "target": [420, 820], "duration": 0.5}]})" +
           buttons + R"(]},
      {"name": "StickShop", "active": false, "components": [{"type": "RectTransform", "size": [1080, 1920]},
        {"type": "PickStick", "_sound": "/Buy",
         "simple": {"name": 0, "select": "SelectSimple", "buyButton": null, "buyAnother": null, "cost": 0},
         "medium": {"name": 1, "select": "SelectMedium", "buyButton": "BuyMedium", "buyAnother": null, "cost": 3000},
         "ultra": {"name": 2, "select": "SelectUltra", "buyButton": "BuyUltra", "buyAnother": null, "cost": 7000}}],
       "children": [
        {"name": "SelectSimple", "position": [-300, 0, 0], "components": [{"type": "RectTransform", "size": [200, 120]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "SelectMedium", "position": [0, 0, 0], "components": [{"type": "RectTransform", "size": [200, 120]}, {"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"name": "SelectUltra", "position": [300, 0, 0], "components": [{"type": "RectTransform", "size": [200, 120]}, {"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"name": "BuyMedium", "position": [0, -200, 0], "components": [{"type": "RectTransform", "size": [200, 120]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "BuyUltra", "position": [300, -200, 0], "components": [{"type": "RectTransform", "size": [200, 120]}, {"type": "Image"}, {"type": "Button"}]}]}]}
  ],
  "prefabs": {"Stick": {"name": "Stick"})" +
           prefabs + R"(}
})";
}

/// The ten skins in their shipped order.
inline std::vector<game::BallsName> AllSkins() {
    std::vector<game::BallsName> out;
    // Relies on the enum values running from 0 to kBallsNameCount - 1 without gaps, so the place
    // in the list equals the skin's number.
    for (int i = 0; i < game::kBallsNameCount; ++i) out.push_back(static_cast<game::BallsName>(i));
    return out;
}

}  // namespace shopscene
