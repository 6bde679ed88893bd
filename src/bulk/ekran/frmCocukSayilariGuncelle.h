#pragma once
// "PERSONEL YAKINLARINDAN GİRİLEN ÇOCUK SAYILARININ PERSONEL BİLGİLERİNE AKTARIMI": the child counts
// of every person of the month recounted from the relatives, for every ticked institution
// (bulk/CocukSayilari.h), each institution on its own, with a report per institution.

#include <QDialog>

#include "bulk/KurumIslemleri.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QPushButton;

namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
}

class frmCocukSayilariGuncelle : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmCocukSayilariGuncelle");

  explicit frmCocukSayilariGuncelle(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmCocukSayilariGuncelle() override;

  // "Çocuk Sayılarını Aktar".
  void Cmd_Hesap_Click();

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  mvx::liste::KurumSecimCercevesi* kurumCercevesi() const { return kurum_; }
  const Toplu::KurumRaporu& sonRapor() const { return rapor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  EkranHaklari haklar_;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  QPushButton* Cmd_Hesap_;
  mvx::ui::FormBehavior* davranis_;
  Toplu::KurumRaporu rapor_;
};
