#pragma once
// "TOPLU İŞLEMLER SİHİRBAZI": the month-end chain of an institution that pays extra lessons, row by
// row of a fixed list of thirteen operations: each ticked row calls the service its subsystem
// registered for it with explicit values (the previous-month choice, the copies), and the pages a
// row prints are gathered once per copy into one preview. No other screen is opened hidden and
// no program state changes. A row without a service is greyed and skipped; a failing row turns
// red, keeps "0" and is named after the run, which goes on with the next row; "Durdur" stops
// after the row in hand. The ticks and copies are kept in ListeBilgileri under the screen's name.

#include <QDialog>
#include <functional>
#include <memory>

#include "bulk/SihirbazAyarlari.h"
#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

namespace TopluIslemlerSihirbazi {


// What a row's service receives.
struct Istek {
  Donem donem;                       // the working period
  bool oncekiDonem = false;          // "Ait Olduğu Döneme Bir Önceki Ayı Yaz"
  mvx::liste::ListeIlerleme* ilerleme = nullptr;
  bool yazmaHakki = false;           // the write right of the wizard's menu entry
};
// What it gives back: the layout run whose pages are gathered (null: nothing to print) and lines
// for the wizard's boxes (the XML files written: "normal" and "emekli").
struct Sonuc {
  std::unique_ptr<rpt::Report> rapor;
  QString xmlNormal, xmlEmekli;
  QStringList notlar;  // lines of the closing report (the SGK totals before and after)
};
using Servis = std::function<Sonuc(const Istek&)>;

// The service of row `satir` (1..13); the program's wiring registers them.
void ServisKaydet(int satir, Servis servis);
bool ServisVar(int satir);

// Registers the rows whose lists run without a window (the garnishment and alimony list, the
// two minimum-living-allowance lists, the private-pension list).
void ListeServisleriniKaydet();

// Registers the rows of the extra-lesson chain: the calculation with the SGK adjustment, the two
// XML files, the SSK premium list, the extra-lesson payroll and chart, the SGK extra-lesson
// payment order.
void HesapServisleriniKaydet();

// "BANKAYA E-POSTA GÖNDER": sends the bank list and the bank's transfer file to the bank's address
// through the mail sender, for the request's period and previous-month choice, and says itself
// what stopped it. The button is greyed while none is registered.
using EpostaServisi = std::function<void(const Istek&, QWidget* sahip)>;
void BankaEpostasiKaydet(EpostaServisi servis);
bool BankaEpostasiVar();

// Registers the bank list's and the spending order's rows (11, 13) and the bank e-mail.
void BankaServisleriniKaydet();

}  // namespace TopluIslemlerSihirbazi

class Frm_TopluIslemlerSihirbazi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = TopluIslemlerSihirbazi::kAd;
  enum Sutun { sSec = 1, sIslem, sNusha, sYapildi };

  explicit Frm_TopluIslemlerSihirbazi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_TopluIslemlerSihirbazi() override;

  // "ÇALIŞTIR": the ticked rows in order, then the preview when a printing row ran.
  void CMD_CALISTIR_Click();
  // "BANKAYA E-POSTA GÖNDER": the bank e-mail; nothing of the program's state changes.
  void CMD_BANKA_EPOSTA_Click();
  mvx::grid::Sheet& listeler() { return listeler_; }
  // The pages gathered by the last run (tests), and the rows that failed with their reasons.
  const rpt::Report* toplanan() const { return toplanan_.get(); }
  const QStringList& hatalar() const { return hatalar_; }
  // Shows the gathered pages (replaceable by tests).
  std::function<void(rpt::Report&, QWidget*)> onizleyici;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QList<TopluIslemlerSihirbazi::Satir> gridSatirlari() const;
  void ayarlariKaydet();

  EkranHaklari haklar_;
  mvx::grid::Sheet listeler_;
  mvx::grid::GridView* vspListeler_;
  QCheckBox* CHK_ONCEKI_DONEM_;
  QLineEdit *TXT_XML_NORMAL_, *TXT_XML_EMEKLI_;
  QLabel* LBL_ISLEM_;
  QPushButton *CMD_CALISTIR_, *CMD_BANKA_EPOSTA_, *Cmd_Cikis_;
  mvx::ui::FormBehavior* davranis_;
  mvx::liste::KayitliIlerleme ilerleme_;
  bool calisiyor_ = false;
  std::unique_ptr<rpt::Report> toplanan_;
  QStringList hatalar_;
};
