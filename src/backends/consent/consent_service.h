#pragma once

#include "engine/scene/component.h"

namespace umber {

/// Asks whether ads may be personalised, and remembers the answer between runs.
class ConsentService : public Component {
public:
    /// Called in a later frame with an error, or an empty text.
    using Done = Callback<const std::string&>;

    virtual bool canRequestAds() const = 0;
    virtual void update(const std::vector<std::string>& testDevices, Done done) = 0;
    virtual void showFormIfRequired(Done done) = 0;
    virtual void showPrivacyOptions(Done done) = 0;
    virtual void reset() = 0;
};

/// Our own form. Either answer allows ads; it only settles whether they may be personalised.
class LocalConsent final : public ConsentService {
public:
    Ref<Object> form;
    /// On the form, each shown only while its answer is the one kept, so that a player back from the settings sees
    /// what he chose before; both stay hidden on the first asking. Optional.
    Ref<Object> allowedNote, refusedNote;

    /// For the form's two buttons.
    void answer(bool personalised);

    bool canRequestAds() const override;
    void update(const std::vector<std::string>& testDevices, Done done) override;
    void showFormIfRequired(Done done) override;
    void showPrivacyOptions(Done done) override;
    void reset() override;

private:
    Event<const std::string&> waiting_;
};

}  // namespace umber
