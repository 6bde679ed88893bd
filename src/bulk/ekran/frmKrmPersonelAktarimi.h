#pragma once
// "KURUMLAR ARASI TOPLU PERSONEL AKTARIMI": the ticked persons of one institution (the source,
// the ticked row of the institution grid) moved with every row of theirs of the year into the
// payroll database of another (the target, CmbKurum), the source's remaining persons then numbered
// 1, 2, 3 ... (bulk/SiraNumaralari.h). The working institution never changes: the source is read
// on a connection of its own and the run works on its own thread.

#include <QDialog>

#include "bulk/SiraNumaralari.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimBaglayici;
}
namespace mvx::ui {
class FormBehavior;
}
namespace HesapEkrani {
class HesapCalistirici;
class IlerlemeCercevesi;
}  // namespace HesapEkrani

class frmKrmPersonelAktarimi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmPersonelAktarimi");

  explicit frmKrmPersonelAktarimi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmKrmPersonelAktarimi() override;

  // Fills the institution grid and the target list.
  void KurumlariYukle();
  // Makes row `satir` of the institution grid the source and lists its persons.
  void PersonelleriYukle(int satir);
  // "Personelleri Aktar": checks the choice and shows the frame "UYARI".
  void Cmd_Hesap_Click();
  // "Personelleri Aktar" of the frame: the move (PersonelleriAktar, KaynakSiraNoDuzenle).
  void Cmd_AyAktar_Click();
  void Command2_Click();
  void bekle();

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  QComboBox* hedefKutusu() const { return CmbKurum_; }
  QGroupBox* uyariCercevesi() const { return fraUyari_; }
  const Toplu::Sonuc& sonSonuc() const { return sonuc_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int kaynakSatiri() const;
  void uyariGoster(bool goster);

  EkranHaklari haklar_;
  mvx::grid::Sheet kurumlar_, personel_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView *vspKurumlar_, *vspPersonel_;
  mvx::liste::ListeSecimBaglayici* baglayici_;
  QComboBox* CmbKurum_;
  QLineEdit *txtKurumBaslangic_, *txtKurumBitis_;
  QGroupBox* fraUyari_;
  QLabel *lblUyari1_, *lblUyari2_;
  QPushButton *Cmd_Hesap_, *Cmd_Cikis_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
  mvx::ui::FormBehavior* davranis_;
  Donem kaynak_;  // the source's period, its database on a connection of its own
  Toplu::Sonuc sonuc_;
  Numaralama::Yukleme yukleme_;  // the persons as listed
  Numaralama::KurumYuklemesi kurumListesi_;  // the institutions as listed (number, name, identity)
  // The institution of the list at `no` as listed (its number alone when it is not listed).
  Numaralama::KurumKaydi listelenenKurum(int no) const;
};
