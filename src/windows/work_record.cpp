#include "windows/work_record.h"

#include "state/shared_state.h"
#include "state/work_record_layout.h"
#include "toolkit/printer.h"
#include "toolkit/random_source.h"
#include "windows/forms.h"
#include "windows/message_form.h"
#include "windows/screens.h"

namespace lx {

void PrintWorkRecord() {
  tk::Form::setScreenHourglass(true);
  tk::Printer& p = tk::printer();
  WriteWorkRecord(p, G, MenuTopicCaption, tk::Now().date());
  const bool delivered = p.EndDoc();
  tk::Form::setScreenHourglass(false);
  // Only a record that reached the printer or a file counts as printed, so
  // that the closing prompt still offers one that did not.
  if (delivered) G.ReportPrinted = -1;
}

bool ReportPrompt(double labelPoints) {
  if (G.HasWorkToReport != -1 || G.ReportPrinted != 0) return true;
  MessageForm& m = forms::messageForm();
  m.Label1->setFontSize(labelPoints);
  m.Label1->setCaption("Do you want to print a report?");
  m.ComOK->setVisible(false);
  for (tk::CommandButton* b : {m.ComYes, m.ComNo, m.ComCancel}) b->setVisible(true);
  G.Cancelled = -1;
  G.CancelPressed = 0;
  m.ShowModal();
  if (G.CancelPressed == -1) return false;
  if (G.Cancelled != -1) PrintWorkRecord();
  return true;
}

}  // namespace lx
