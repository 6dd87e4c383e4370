#pragma once
// The printed work record of the session and the prompt that offers it when
// a learner leaves.

namespace lx {

// Prints the record of the work done since login as one document.
void PrintWorkRecord();

// The closing prompt: asks "Do you want to print a report?" when there is
// unprinted work (label font `labelPoints`) and prints on Yes. False when the
// learner chose Cancel: the caller then abandons its closing or log-out.
bool ReportPrompt(double labelPoints);

}  // namespace lx
