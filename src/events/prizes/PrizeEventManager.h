#pragma once

#include "events/schedule/TimedEventManager.h"

namespace flonk {

// The player's progress in one occurrence of a prize event.
struct PrizeEventDataSpec {
    std::string internalName;
    unsigned availableCount = 0; // steps earned and not yet taken
    unsigned redeemedCount = 0;

    void Fields(FieldVisitor& field);
};

// An event in which every first win earns a step towards prizes: a pick on the grid, or a rung of the ladder. It is
// over for the player once all its steps are taken.
class PrizeEventManager : public TimedEventManager {
public:
    // These need an active occurrence; without one they log, and answer 0.
    unsigned GetAvailableCount() const;
    unsigned GetRedeemedCount() const;

    // Call after a won try has been logged.
    void IncAvailableCountIfLevelVictoryEligibile();

protected:
    PrizeEventManager(std::string logName, EventSpecList specList, std::string prizeEventName,
                      unsigned totalRewardCount);

    virtual PrizeEventDataSpec& Data() = 0;
    virtual const PrizeEventDataSpec& Data() const = 0;
    virtual std::string DataAsJson() const = 0;

    // Reads the record with ReadStoredData, and mends its count of steps taken.
    virtual void LoadData() = 0;

    // Leaves the record as it is unless the stored one is readable and of the active occurrence. The stored text is
    // read over `stored`, so what it leaves out keeps the values given there.
    template <class Record>
    void ReadStoredData(Record& record, Record stored = {}) const {
        std::string error;
        const std::string text = StoredText();
        if (!text.empty() && !FromJson(text, stored, error))
            LogUnreadable(error);
        else if (stored.internalName == ActiveName())
            record = std::move(stored);
    }

    // Saves the steps taken, and ends the event after the last.
    void FinishRedeeming();

    void SaveData() const;

private:
    void InitActiveEvent() override;
    std::string StoredText() const;
    void LogUnreadable(const std::string& error) const;
    unsigned StepsLeft() const { return totalRewardCount - Data().redeemedCount; }

    const std::string prizeEventName; // the record's name in the save record
    const unsigned totalRewardCount;
};

} // namespace flonk
