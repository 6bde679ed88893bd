#pragma once
// The bulk listing screens:
//   frmTopluListeleme    "TOPLU LİSTELEME": the institution's persons (vspPersonel), the catalogue
//                        of lists on "Toplu Seçim" (vspListeler: "Listeler", "Nüsha", "Seç") and
//                        one button per list on "Tek Tek Seçim"; "&Liste Al" (F7) prints the ticked
//                        lists with their copies, a list button one copy of its list.
//   frmKrmDigerListeler  "TOPLU LİSTELEME (TÜM KURUMLAR)": the same catalogue for every ticked
//                        institution (vspKurumlar).
// Both show the salary-kind options, the progress frame " İşlem Yapılıyor" with "İptal", name the
// lists that failed before the preview and show all pages in one preview. A row whose list the
// program does not provide is greyed, its button too. The catalogue is stored by "&Liste Al" with
// the write right only (the single-institution form not while a screen over institutions drives
// it).

#include <QDialog>
#include <functional>
#include <array>
#include <memory>

#include "deductions/IcraNafakaListeleri.h"
#include "freelists/TopluListeleme.h"
#include "freelists/ekran/YukTablosuEkranlari.h"
#include "shell/EkranKaydi.h"

class MaasSecenekKutulari;
class QLabel;
class QPushButton;
class QTabWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeIlerlemeCercevesi;
class KurumSecimCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
class ProgressPicture;
}  // namespace mvx::ui

// What both forms share: the catalogue, the list buttons, the options, the progress frame and the
// buttons "&Liste Al" and "Çı&kış (Esc)". A form puts its own grid on the left.
class TopluListelemeFormu : public QDialog {
 public:
  ~TopluListelemeFormu() override;

  mvx::grid::Sheet& listeler() { return listeler_; }
  mvx::grid::GridView* vspListeler() const { return vspListeler_; }
  QTabWidget* SSTab1 = nullptr;
  std::array<QPushButton*, TopluListeleme::kSatirSayisi + 1> Cmd_Liste{};
  MaasSecenekKutulari* kaynak = nullptr;
  QPushButton* Yazdir = nullptr;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme() const { return ilerleme_; }

  // The catalogue as the grid shows it; std::nullopt (the row named) when a copies cell holds no
  // whole number from 0 to 255.
  std::optional<TopluListeleme::Katalog> katalog(QString* hataliSatir = nullptr) const;
  void katalogGoster(const TopluListeleme::Katalog& katalog);

  // "&Liste Al" and a list button.
  void Yazdir_Click();
  void Cmd_Liste_Click(int satir);

  // How the collected pages are shown; the default is the preview window, not modal.
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }

 protected:
  // `kurumCubugu`: the progress frame has the institution bar too.
  TopluListelemeFormu(const EkranHaklari& haklar, const QString& formAdi, const QString& baslik, bool kurumCubugu,
                      QWidget* parent);
  // Puts the form's own grid left of the tabs; called once by the constructor of the form.
  void solaEkle(QWidget* w);
  // Whether "&Liste Al" stores the catalogue.
  virtual bool katalogSaklanir() const { return haklar_.yazma; }
  virtual TopluListeleme::Sonuc calistir(const QList<std::pair<int, int>>& satirlar, bool tek) = 0;
  // The list bar of the progress frame.
  TopluListeleme::ListeCubugu listeCubugu();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  EkranHaklari haklar_;
  QString formAdi_;
  Kesintiler::KaynakSecimi secenekler_;
  bool tekteKatalogSaklanir_ = false;  // a list button stores the catalogue too

 private:
  void calistirVeGoster(const QList<std::pair<int, int>>& satirlar, bool tek, QPushButton* dugme);

  mvx::grid::Sheet listeler_;
  mvx::liste::ListeSecimi listeSecimi_;
  mvx::grid::GridView* vspListeler_ = nullptr;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_ = nullptr;
  QLabel* lblListeIsmi_ = nullptr;
  mvx::ui::ProgressPicture* PicListeStatus_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  class QHBoxLayout* ust_ = nullptr;
  Onizleyici onizleyici_;
};

class frmTopluListeleme : public TopluListelemeFormu {
 public:
  explicit frmTopluListeleme(const EkranIstegi& istek, QWidget* parent = nullptr);

  TopluListeleme::Motor& motor() { return motor_; }
  mvx::grid::GridView* vspPersonel() const { return vspPersonel_; }
  // The form's opener (AcilanFormAdi when it loaded).
  const QString& acan() const { return acan_; }

 protected:
  bool katalogSaklanir() const override;
  TopluListeleme::Sonuc calistir(const QList<std::pair<int, int>>& satirlar, bool tek) override;

 private:
  TopluListeleme::Motor motor_;
  mvx::grid::GridView* vspPersonel_ = nullptr;
  QString acan_;
};

class frmKrmDigerListeler : private YukTablosuDetay::TopluKurumModu, public TopluListelemeFormu {
 public:
  explicit frmKrmDigerListeler(const EkranIstegi& istek, QWidget* parent = nullptr);

  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }

 protected:
  TopluListeleme::Sonuc calistir(const QList<std::pair<int, int>>& satirlar, bool tek) override;

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  mvx::liste::KurumSecimCercevesi* kurum_ = nullptr;
};

namespace SerbestListeEkranlari {
void TopluListelemeKaydet();
}  // namespace SerbestListeEkranlari
