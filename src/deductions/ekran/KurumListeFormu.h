#pragma once
// The screen of the deduction lists over institutions: the institution grid vspKurumlar with its
// range boxes txtKurumBaslangic/txtKurumBitis (up-downs UpDown2, UpDown3) and "Tümü İşaretli" /
// "Tümü İşaretsiz", the frame "Liste Bilgileri" with the copies box txtNushaSayisi
// (" Çekilecek Nüsha Sayısı") where a list adds its own choices, the progress frame
// " İşlem Yapılıyor" with the institution and person bars, and "Onay Seçimi", "&Liste Al" (F7),
// "Çı&kış (Esc)". A run shows the institutions it had to skip, then the collected pages.
//
// The copies are stored under the list's name only with the write right; a 0 or empty box prints
// (and is stored as) one copy.

#include <QDialog>
#include <functional>
#include <memory>

#include "deductions/IcraNafakaListeleri.h"
#include "shell/Haklar.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
}
namespace rpt {
class Report;
}

class KurumListeFormu : public QDialog {
  Q_OBJECT
 public:
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;

  // `kurumlar` is the list's institution grid (filled here), `isaretSutunu` its tick column. A
  // list without copies gives `tasarlananNusha` 0: the copies box is not shown and one copy runs.
  KurumListeFormu(const EkranHaklari& haklar, const QString& listeAdi, const QString& baslik,
                  mvx::grid::Sheet& kurumlar, mvx::liste::ListeSecimi& secim, int tasarlananNusha,
                  QWidget* parent = nullptr);
  ~KurumListeFormu() override;

  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);
  mvx::grid::GridView* kurumTablosu() const { return vspKurumlar_; }
  mvx::liste::ListeIlerlemeCercevesi* ilerleme() const { return ilerleme_; }
  QLineEdit* nushaKutusu() const { return txtNushaSayisi_; }

 public slots:
  // "&Liste Al".
  void Yazdir_Click();

 protected:
  // A refusal before the run (an impossible date typed in a box): the message, empty to run.
  virtual QString denetle() const { return {}; }
  // The run of the list: the collected pages, the skipped institutions.
  virtual IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) = 0;
  // Where a list adds its frames (under the copies box).
  QVBoxLayout* secenekDuzeni() const { return secenekDuzeni_; }
  QGroupBox* secenekCercevesi() const { return secenekler_; }
  // The texts after a run: the heading over what was left out, and the message when nothing was
  // found (by default those of the institutions left out).
  void setMesajlar(const QString& atlananlarBasligi, const QString& bosMesaji) {
    atlananlarBasligi_ = atlananlarBasligi;
    bosMesaji_ = bosMesaji;
  }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  EkranHaklari haklar_;
  QString listeAdi_;
  mvx::grid::Sheet* kurumlar_;
  mvx::liste::ListeSecimi* secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  mvx::grid::GridView* vspKurumlar_;
  QLineEdit* txtNushaSayisi_;
  bool nushaVar_ = true;
  QGroupBox* secenekler_;
  QVBoxLayout* secenekDuzeni_;
  QPushButton *Yazdir_, *cmdOnay_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
  QString atlananlarBasligi_ = QStringLiteral("Aşağıdaki kurumlar listeye alınamadı:\n");
  QString bosMesaji_ = QStringLiteral("Seçilen kurumlarda listelenecek bilgi bulunamadı.");
};
