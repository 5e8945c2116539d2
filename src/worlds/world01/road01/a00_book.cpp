// A picture book whose pages the child turns with her finger while the narrator reads each page. No button leads to
// it; the loader's test mode opens it with `testActivity: Activity00Book`.

#include "templates/stories/book.h"

namespace quimbor {

// The book scene's table: the mascot that would present it. The frame reads only its opening.
struct ResourcePathsIntroBook : ResourcePathsActivity {
    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody = "Scholar";
};

struct RPW01R01A00Book : ResourcePathsIntroBook {
    RPW01R01A00Book() {
        SetOpening("instruccion", "instruccion", "Arrastra la esquina de la página para darla vuelta.");
    }
};

QUIMBOR_SLOT(W01R01A00Book, RPW01R01A00Book);

}  // namespace quimbor
