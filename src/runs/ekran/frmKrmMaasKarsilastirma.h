#pragma once
// The month-to-month comparison over institutions.
//
// frmKrmMaasKontrol ("MAAŞ HESAPLAMA SONUÇLARINI BİR ÖNCEKİ AY İLE KARŞILAŞTIRMA (TÜM KURUMLAR)"):
// every institution with a tick, chosen one by one, by a range of rows or all at once; its button
// opens the comparison of the ticked ones.
//
// frmKrmMaasKarsilastirma ("MAAŞLARIN BİR ÖNCEKİ AY İLE KARŞILAŞTIRMASI"): of the institutions
// given, those whose net pay total or paid persons changed; of the selected institution, the
// persons whose net pay changed; for the selected person, the reasons. A person opens in the
// results screen. "Maliye Değişiklik Listesi" prints the change rows of every listed person.
// The selected institution is browsed in its own period, a value of this screen handed to what it
// reads and to the results screen; the program's working period never changes here, so a screen
// open beside this one keeps saving into its own institution. Failures are named, never passed
// over in silence.
//
// Both set the program's all-institution mode while they are open and give back the mode they
// found when they close.

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeKurumDongusu.h"
#include "platform/grid/Sheet.h"
#include "runs/KarsilastirmaTaramasi.h"
#include "runs/KurumSecimi.h"
#include "shell/Haklar.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace rpt {
class Report;
}

class frmKrmMaasKarsilastirma : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("frmKrmMaasKarsilastirma");
  static inline const QString kBaslik = QStringLiteral("MAAŞLARIN BİR ÖNCEKİ AY İLE KARŞILAŞTIRMASI");
  // How the change list is shown (modally over the screen by default).
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
  // How a person's results are shown (the results screen, modally, by default).
  // Opens a person's results in the browsed institution's period (tests give their own).
  using SonucAcici = std::function<void(qint32 perNo, const QString& ad, const Donem& donem, QWidget* sahip)>;

  frmKrmMaasKarsilastirma(const EkranHaklari& haklar, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                          QWidget* parent = nullptr);
  ~frmKrmMaasKarsilastirma() override;

  void setOnizleyici(Onizleyici o) { onizleyici_ = std::move(o); }
  void setSonucAcici(SonucAcici a) { sonucAcici_ = std::move(a); }
  // Builds an institution's period (tests give their own).
  void setDonemKurucu(mvx::liste::KurumDongusu::DonemKurucu k) { kurucu_ = std::move(k); }

  // The institution scan; then the first listed institution is loaded.
  void KurumlariTara();
  // Opens the period of the institution of row `satir` and lists its persons; the first is compared.
  void KurumPersonelleriniYukle(int satir);
  // The reasons of the person of row `satir`.
  void KisiFarklariniBul(int satir);
  // Opens the results of the person of row `satir`; then the institution is loaded again.
  void SonucEkraniAc(int satir);
  // "Maliye Değişiklik Listesi".
  void Command1_Click();

  mvx::grid::GridView* vspKurumlar() const { return vspKurumlar_; }
  mvx::grid::GridView* vspPersonel() const { return vspPersonel_; }
  QListWidget* lstFarklar() const { return lstFarklar_; }
  const mvx::grid::Sheet& vspBilgi() const { return bilgi_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Drops the browsed institution's period and closes its connection.
  void gezintiyiBirak();
  void ertele(const std::function<void()>& is);

  EkranHaklari haklar_;
  QList<mvx::liste::KurumDongusu::Kurum> kurumlar_;
  Donem secili_;  // the working period when the screen opened
  bool eskiTopluKurumModu_;
  bool ilkGosterim_ = true;
  bool calisiyor_ = false;
  int yukluKurum_ = 0;  // row of vspKurumlar whose institution is current
  // The period of the institution of row yukluKurum_: this screen's own value; the program's
  // working period never changes here.
  std::optional<Donem> gezinti_;
  mvx::liste::KurumDongusu::DonemKurucu kurucu_;
  std::optional<MaasKarsilastirma::AyBilgisi> ayBilgisi_;
  mvx::grid::Sheet bilgi_;
  mvx::grid::GridView *vspKurumlar_, *vspPersonel_;
  QListWidget* lstFarklar_;
  QLabel* lblDurum_;
  QPushButton *Command1_, *Cmd_Cikis_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  Onizleyici onizleyici_;
  SonucAcici sonucAcici_;
};

class frmKrmMaasKontrol : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("frmKrmMaasKontrol");
  static inline const QString kBaslik =
      QStringLiteral("MAAŞ HESAPLAMA SONUÇLARINI BİR ÖNCEKİ AY İLE KARŞILAŞTIRMA (TÜM KURUMLAR)");
  // Shows the comparison of the ticked institutions (modally over the picker by default).
  using Karsilastirici =
      std::function<void(const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, QWidget* sahip)>;

  explicit frmKrmMaasKontrol(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmKrmMaasKontrol() override;

  MaasKarsilastirma::KurumSecimi& secim() { return secim_; }
  void setKarsilastirici(Karsilastirici k) { karsilastirici_ = std::move(k); }

  // Fills the grid from the institutions, all ticked, the range the first to the last row.
  void KurumYukle();
  // "Tümü İşaretli": every row ticked, the range the first to the last row.
  void TumuIsaretli();
  // "Tümü İşaretsiz".
  void TumuIsaretsiz();
  // "Sonuçları Bir Önceki Ay ile Karşılaştır".
  void cmdHesapKontrol_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  EkranHaklari haklar_;
  MaasKarsilastirma::KurumSecimi secim_;
  bool eskiTopluKurumModu_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  Karsilastirici karsilastirici_;
};

namespace SonucEkranlari {
// The comparison of `kurumlar` modally over `sahip`, after the month's test (January and the
// difference periods are refused with a message). The normal run gives its one institution.
void OncekiAyIleKarsilastir(const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, const EkranHaklari& haklar,
                            QWidget* sahip);
}  // namespace SonucEkranlari
