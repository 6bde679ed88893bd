#pragma once
// "AY SONU İŞLEMİ": the month-end transfer of the ticked institutions from the working month into
// the next one (closing/AySonu.h), run on a thread of its own with the institution and step bars
// and "İptal". Offered for the months OCAK .. KASIM only. While the form is open the program is
// in its all-institutions mode; the working institution never changes.

#include <QDialog>

#include "closing/AySonu.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::liste {
class KurumSecimCercevesi;
}
namespace mvx::ui {
class FormBehavior;
}
namespace HesapEkrani {
class HesapCalistirici;
class IlerlemeCercevesi;
}  // namespace HesapEkrani

class frmKrmAySonuIslemi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmAySonuIslemi");

  explicit frmKrmAySonuIslemi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmKrmAySonuIslemi() override;

  // Fills the institution grid, every institution ticked.
  void KurumlariYukle();
  // "Bilgileri Bir Sonraki Aya Aktar": counts the ticked institutions and shows "UYARI".
  void Cmd_Hesap_Click();
  // "Bilgileri Bir Sonraki Aya Aktar" of the frame: the run (after the question when the next
  // month already holds personnel).
  void Cmd_AyAktar_Click();
  // "VAZGEÇ".
  void Command2_Click();
  // Waits for a run (tests).
  void bekle();

  mvx::liste::KurumSecimCercevesi* kurumCercevesi() const { return kurum_; }
  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  QGroupBox* uyariCercevesi() const { return fraUyari_; }
  HesapEkrani::IlerlemeCercevesi* ilerlemeCercevesi() const { return ilerleme_; }
  const Kapanis::KapanisRaporu& sonRapor() const { return rapor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void uyariGoster(bool goster);

  EkranHaklari haklar_;
  bool oncekiTopluKurumModu_ = false;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  QLineEdit *txtAktifAy_, *txtSonrakiAy_;
  QCheckBox* CHK_EKDERS_;
  QGroupBox* fraUyari_;
  QLabel *lblUyari1_, *lblUyari2_;
  QPushButton *Cmd_Hesap_, *Cmd_Cikis_, *iptal_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
  mvx::ui::FormBehavior* davranis_;
  int seciliKurumSayisi_ = 0;
  Kapanis::KapanisRaporu rapor_;
};
