#pragma once
// The printed listings and suggestions of the user-information screen. Each
// is one document on the printer; once it is delivered the closing prompt
// has nothing more to offer (ReportPrinted).
#include "state/user_listings.h"

namespace lx {

// Every attempted exercise with its best score.
void PrintAttempted(const TopicCaptions& captions);
// The exercises done with full marks.
void PrintFullMarks(const TopicCaptions& captions);
// The exercises with errors and the questions answered wrongly.
void PrintErrors(const TopicCaptions& captions);
// The listing of a ListMode (1 attempted, 2 full marks, 3 errors).
void PrintListing(int mode, const TopicCaptions& captions);
// The suggestions for further work.
void PrintSuggestions(const TopicCaptions& captions);

// Lines of a listing on one printed page, counted from the top of the page.
constexpr int kPrintedListingLines = 47;

}  // namespace lx
