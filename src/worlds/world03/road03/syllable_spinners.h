#pragma once

#include "templates/letters/activity_spinner.h"
#include "worlds/world03/road03/spinner_tables.h"

namespace quimbor {

// The letters road's spinner of one consonant. Every other exercise offers the newest consonant's syllables; the rest
// offer a row of any consonant taught so far, never the row drawn just before. The first exercise waits for the
// mascot's instruction.
template <class TableT>
class SyllableSpinner : public GameLogic<TableT, ActivitySpinner> {
public:
    void NextText() override;

protected:
    // One finger at a time: two presses at once would answer twice.
    void Start() override;
    Routine<> LoadMedia() override;
    Routine<> ButtonCheck(Ref<Node> target) override;

    const TableT& Rules() const { return this->Table(); }

private:
    Routine<> WaitForBarInstructions();
    int DrawRow();

    int _randomIndex = -1;
    int _previousIndex = -1;
    std::optional<std::string> _previousText;
};

class W03R03A01Script : public SyllableSpinner<RPW03R03A01> {};

class W03R03A05Script : public SyllableSpinner<RPW03R03A05> {};
class W03R03A09Script : public SyllableSpinner<RPW03R03A09> {};

}  // namespace quimbor
