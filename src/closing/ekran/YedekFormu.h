#pragma once
// What the backup form and the restore form share: the kind options (Frame5) and the medium
// options (Frame6), the chosen one of each shown in bold; the list of the kind's archives
// (fpSpread1: "DOSYA ADI", "DOSYA BOYUTU", "DOSYA TARİHİ SAATİ"); the working frames (Frame3,
// Frame4: ProgressBar1, Label1, Lbl_Gun, "İptal") and the medium frame (frameDisketDurum:
// pbDisketDurum, Label2, lblDisketNo), all panels; the medium folder the user picked (kept per
// user); and the medium questions answered through the message service.

#include <QDialog>
#include <QSettings>
#include <atomic>

#include "closing/YedekAdlari.h"
#include "closing/YedekDisket.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace mvx::arkaplan {
class ArkaPlanIsi;
}

namespace YedekEkrani {

// The medium questions of Yedek::DisketEtkilesimi as message boxes, the label and bar in the
// medium frame.
class DisketSorulari : public Yedek::DisketEtkilesimi {
 public:
  DisketSorulari(QWidget* sahip, QLabel* etiket, QProgressBar* cubuk) : sahip_(sahip), etiket_(etiket), cubuk_(cubuk) {}
  bool sor(Soru soru, const QString& metin) override;
  void etiket(const QString& metin) override;
  void ilerleme(qint64 konum, qint64 boyut) override;

 private:
  QWidget* sahip_;
  QLabel* etiket_;
  QProgressBar* cubuk_;
};

// The medium folder kept for the user (QSettings); empty when none was picked yet.
QString OrtamKlasoru(const QString& kullanici);
void OrtamKlasoruKaydet(const QString& kullanici, const QString& klasor);
// Asks the folder through Frm_KlasorSec when set (tests replace the picker).
using KlasorSecici = std::function<std::optional<QString>(QWidget* sahip)>;
void KlasorSeciciKoy(KlasorSecici secici);

class YedekFormu : public QDialog {
  Q_OBJECT
 public:
  enum class Ortam { Yok = 0, Disk = 1, Disket = 2 };

  // The chosen kind (none before the form has loaded).
  std::optional<Yedek::Tur> tur() const { return tur_; }
  Ortam ortam() const { return ortam_; }
  // The folder listed: YEDEK, or the medium folder.
  QString listeKlasoru() const;
  void turSec(Yedek::Tur tur);
  void ortamSec(Ortam ortam);
  // Refills the list.
  void FindPrevBackups();
  // Switches between the idle and the working look.
  void EnableControls(bool etkin);
  // Whether a backup or restore is running.
  bool mesgul() const { return mesgul_; }

  mvx::grid::Sheet& liste() { return liste_; }
  mvx::grid::GridView* izgara() const { return fpSpread1_; }
  QRadioButton* turSecenegi(Yedek::Tur tur) const;
  QRadioButton* ortamSecenegi(Ortam ortam) const;
  QCheckBox* digerKurumlar() const { return chkDigerKurumlar_; }
  QGroupBox* calismaCercevesi() const { return Frame3_; }
  QGroupBox* disketCercevesi() const { return frameDisketDurum_; }

 protected:
  YedekFormu(const EkranIstegi& istek, bool acma, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;
  // The option changes, after the bold marking.
  virtual void turDegisti() {}
  // The working frame's "İptal".
  virtual void iptalEt() { iptal_.store(true); }
  // Runs `is` on the worker and waits, the window alive; the bar follows yuzde_. Rethrows.
  void arkaPlandaCalistir(const std::function<void()>& is);
  // Shows a Yes/No question (default No) through the message service; from the worker too.
  bool sorEvetHayir(const QString& soru, const QString& baslik = QStringLiteral("Uyarı"));
  bool yazmaHakkiVar();
  QString programYolu() const;
  QString yedekKlasoru() const;
  QString geciciKlasor() const;
  // The loading of both forms: disk and records chosen, YEDEK and TEMPYED made, TEMPYED's
  // leftovers removed, the list filled.
  void acilistaHazirla();

  EkranHaklari haklar_;
  bool acma_;
  std::optional<Yedek::Tur> tur_;
  Ortam ortam_ = Ortam::Yok;
  bool mesgul_ = false;
  std::atomic<int> yuzde_{0};
  std::atomic<bool> iptal_{false};
  mvx::arkaplan::ArkaPlanIsi* calisan_;

  mvx::grid::Sheet liste_;
  QGroupBox *Frame1_, *Frame2_, *Frame3_, *Frame4_, *Frame5_, *Frame6_, *frameDisketDurum_;
  QRadioButton* turlar_[5];
  QRadioButton *opHardDisk_, *opDisket_;
  QCheckBox* chkDigerKurumlar_ = nullptr;
  mvx::grid::GridView* fpSpread1_;
  QProgressBar *ProgressBar1_, *pbDisketDurum_;
  QLabel *Label1_, *Lbl_Gun_, *Label2_, *lblDisketNo_;
  QPushButton* cmdIptal_;
  QPushButton* fpBtn0_;
  QTimer* cubukSaati_;
  mvx::ui::FormBehavior* davranis_;
};

}  // namespace YedekEkrani
