#pragma once
// The form of the two period closings: the institution grid with its range and the two buttons,
// the fixed notes, the confirmation panel "UYARI", the progress frame " İşlem Yapılıyor" with both
// bars and "İptal", and the run on a thread of its own. Esc or closing during a run asks it to
// stop (the institution in hand is rolled back). While the form is open the program is in its
// all-institutions mode; the working institution never changes.
//
// A closing gives its texts, its refusal before the confirmation, its question before a run that
// replaces what the target holds, and the run itself.

#include <QDialog>

#include "closing/AySonu.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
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

class KapanisFormu : public QDialog {
  Q_OBJECT
 public:
  ~KapanisFormu() override;

  // Fills the institution grid, every institution ticked.
  void KurumlariYukle();
  // The button under the grid: counts the ticked institutions and shows "UYARI".
  void Cmd_Hesap_Click();
  // The transfer button of "UYARI": the run (after the question when the target holds personnel).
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
  struct Metinler {
    QString baslik;      // the caption
    QString hesap;       // Cmd_Hesap
    QString aktar;       // Cmd_AyAktar
    QStringList notlar;  // "Dikkat Edilmesi Gerekenler"
  };
  KapanisFormu(const EkranIstegi& istek, const QString& ad, const Metinler& metinler, QWidget* parent);
  // Lays the form out: `ust` above the grid, `ek` (may be null) above the notes.
  void yerlestir(QLayout* ust, QWidget* ek);

  // A refusal before the confirmation (the month); empty to go on.
  virtual QString engel() const = 0;
  // The two texts of "UYARI" for `secili` ticked institutions.
  virtual QStringList uyariMetinleri(int secili) const = 0;
  // The question before the run; empty when nothing is replaced.
  virtual QString doluSorusu(const QList<Kapanis::KurumSecimi>& kurumlar) const = 0;
  // The run on the worker's thread: its own connections, the period as a value.
  virtual std::function<Kapanis::KapanisRaporu(const Donem&, const QList<Kapanis::KurumSecimi>&,
                                               mvx::liste::ListeIlerleme&)>
  calistirici() const = 0;
  // What is shown (information icon) after a run that did everything: what was carried.
  virtual QString tamamMesaji(const Kapanis::KapanisRaporu& rapor) const = 0;
  // After that message: what the closing offers next (nothing by default).
  virtual void tamamlandi(const Kapanis::KapanisRaporu& rapor);

  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void uyariGoster(bool goster);

  EkranHaklari haklar_;
  QString ad_;
  bool oncekiTopluKurumModu_ = false;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  QGroupBox *dikkat_, *fraUyari_;
  QLabel *lblUyari1_, *lblUyari2_;
  QPushButton *Cmd_Hesap_, *Cmd_Cikis_, *iptal_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
  mvx::ui::FormBehavior* davranis_;
  Kapanis::KapanisRaporu rapor_;
};
