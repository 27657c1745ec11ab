#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {

class Image;
class Text;

/// The card that covers the game while an advert plays: the placement's name,
/// a countdown, a bar that runs down and a close button. It shows what the
/// advertising SDK has on screen; its full-screen backdrop is a button of its
/// own, so no tap under the card reaches the game. It belongs last on the
/// canvas, so it lies over everything.
class AdvertCard : public Component {
public:
    SKYPUTT_COMPONENT(AdvertCard)

    Ref<SceneObject> card;  ///< shown while an advert is on screen
    Ref<Text> title;        ///< the placement's name
    Ref<Text> kind;         ///< rewarded or not
    Ref<Text> countdown;    ///< whole seconds left
    Ref<Image> bar;         ///< the share of the advert still to play

    /// The close button: ends the advert now; closed early, it pays nothing.
    void Close();
    /// Whether the card is up.
    bool Showing() const;

    void Start() override { Refresh(); }
    /// After the frame's sequences, so an advert shown this frame covers it.
    void LateUpdate() override { Refresh(); }

    static void Describe(TypeBuilder<AdvertCard>& t);

private:
    void Refresh();
};

}  // namespace platform
