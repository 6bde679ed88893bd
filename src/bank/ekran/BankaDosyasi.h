#pragma once
// The bank list's action "Disket İçin Dosya Oluştur" as one call: the bank's layout, the
// pre-information dialog, the work file, its copy into the chosen folder, the total question and
// the control sheet. Every refusal and failure is told to the user and nothing is left half done:
// the folder, the bank's file name and its layout are checked before the dialog opens.
//
//   Banka::DisketIslemi is{banka, Banka::DisketKisileri(vspBilgi), odemeTuru, txtDosyaDizini->text()};
//   Banka::DisketIslemiYap(durum().donem, is, this);

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "bank/DisketYazici.h"
#include "common/Donem.h"

class QWidget;
namespace rpt {
class Report;
}

namespace Banka {

struct DisketIslemi {
  genelmodule::SeciliBanka banka;  // the chosen bank
  QList<DisketKisisi> kisiler;     // the bank list's persons, in list order
  QString odemeTuru;               // the payment kind typed in the bank list
  QString klasor;                  // the folder box
  QString geciciKlasor;            // the work files' folder; empty: the program instance's own
  std::optional<qint64> bordroNo;  // the Ziraat payroll number, when the caller numbers its files
};

// Shows a layout modally (the preview window; tests put their own).
using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;

// Runs the action for the period's institution. Returns the path of the copied file, std::nullopt
// when the run was refused, cancelled or failed (the user has been told why), or for Halk Bankası
// (whose file is the spreadsheet of its list: the user is told so).
std::optional<QString> DisketIslemiYap(const Donem& donem, const DisketIslemi& is, QWidget* sahip,
                                       const Onizleyici& onizleyici = {});

// The question after the copy: the file's total and whether to see the control sheet.
QString DisketToplamSorusu(const Para& toplam);

// A refusal of the bank file as the user is told it: a refusal that set-up mends (no layout for
// the bank, no file name, no folder) gets a line naming the screen and the field where it is
// mended; any other text comes back as it is.
QString DisketRetMesaji(const QString& ret);

}  // namespace Banka
