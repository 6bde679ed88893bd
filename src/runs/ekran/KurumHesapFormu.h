#pragma once
// The frame of the screens that run over every ticked institution (the normal run and the
// difference run of all institutions): the institution grid with its range and tick buttons, the
// items panel, the progress frame with the institution bar, the run on its own thread and the
// collected report. The program's chosen institution stays the one in force throughout: every
// institution is worked on under a connection and a period of its own.

#include <QDialog>
#include <functional>

#include "common/ListeSecimi.h"
#include "common/ekran/Komut.h"
#include "runs/MaasHesabi.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/EkranKaydi.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mvx::liste {
class KurumSecimCercevesi;
}
namespace mvx::ui {
class FormBehavior;
}

namespace HesapEkrani {

class KurumHesapFormu : public QDialog {
  Q_OBJECT
 public:
  ~KurumHesapFormu() override;

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  KalemPaneli* kalemPaneli() const { return kalemler_; }
  IlerlemeCercevesi* ilerlemeCercevesi() const { return ilerleme_; }
  HesapCalistirici* calistirici() const { return calistirici_; }
  void bekle();
  bool calisiyor() const { return calistirici_->calisiyor(); }
  // How many institutions a run works on at once: 0 (the default) as many as the processor has
  // cores (MaasHesabi::KurumIsParcacigiSayisi), 1 one at a time.
  void setIsParcacigiSayisi(int sayi) { isParcaciklari_ = sayi; }

 protected:
  KurumHesapFormu(const EkranIstegi& istek, const QString& formAdi, const QString& baslik, QWidget* parent);

  // The ticked institutions, in the grid's order.
  QList<MaasHesabi::Kurum> isaretliKurumlar() const;
  // Runs `adim` for each ticked institution on a thread of its own (the institution's database
  // made ready on this window's thread), then `bitince` with the collected result.
  void kurumlarIcinBaslat(const QString& rutin, MaasHesabi::KurumAdimi adim,
                          std::function<void(const MaasHesabi::TopluRapor&)> bitince,
                          MaasHesabi::KurumSayaci sayac = MaasHesabi::KurumSayaci::Oncekiler);
  // The same with the loop over the institutions given: `calistir` runs on the run's thread with
  // the period on the run's own connections, the ticked institutions, the preparation of a
  // database (on this window's thread) and the test of one being ready.
  using KurumDongusu = std::function<MaasHesabi::TopluRapor(
      const Donem& secili, const QList<MaasHesabi::Kurum>& kurumlar, const MaasHesabi::KurumHazirlayici& hazirla,
      mvx::liste::ListeIlerleme& ilerleme, const MaasHesabi::HazirMi& hazirMi)>;
  void kurumlarIcinBaslat(const QString& rutin, KurumDongusu calistir,
                          std::function<void(const MaasHesabi::TopluRapor&)> bitince);
  // The deletion of month index `ay`'s results in every ticked institution (all persons; the
  // result rows only, the personnel rows keep their promotion marks): counted first (on the run's
  // thread), asked with `soru` and the number of rows, deleted one institution at a time in a
  // unit of work each; the closing box tells what was deleted and what could not be.
  void sonuclariSil(int ay, const QString& soru);
  // Before a run of kind `tur` over the ticked institutions: when it would replace results
  // corrected by hand, asks once, naming how many in how many institutions. True to go on.
  bool duzeltmeleriSor(Hesaplama::HesapTuru tur, int ay, int esasAy = 0);
  bool yazmaHakki();
  // The threads of a run over `kurumSayisi` institutions.
  int isParcacigiSayisi(int kurumSayisi) const;

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  EkranHaklari haklar_;
  Komutlar komutlar_;
  EkranAcici acici_;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  mvx::grid::GridView* vspKurumlar_;
  QGroupBox *fraKurum_, *fraIsaret_;
  mvx::ui::FormBehavior* davranis_;
  KalemPaneli* kalemler_ = nullptr;
  IlerlemeCercevesi* ilerleme_;
  HesapCalistirici* calistirici_;
  QPushButton* cikis_;
  int isParcaciklari_ = 0;
};

}  // namespace HesapEkrani
