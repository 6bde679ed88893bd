#pragma once
// "Rapor Ayarları": the header of a design in a five-tab wizard. Mode 2 edits the open design and
// stores on "&Tamam"; mode 1 edits the settings of a design the new-design dialog is making and
// hands them back to it. The fifth tab ("Tüm Ayarlar") shows every setting again: each control
// there is the twin of one on the first four tabs and both always show the same.

#include <QDialog>
#include <QList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "designer/YeniDizayn.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace mvx::ui {
class CheckTree;
}

namespace Dizayn {

class DizaynDeposu;

class frmSayfaAyarlari : public QDialog {
  Q_OBJECT
 public:
  // `depo`: the open design's store (mode 2: its canvas sizes are shown and laid out again).
  explicit frmSayfaAyarlari(DizaynDeposu* depo = nullptr, QWidget* parent = nullptr);
  ~frmSayfaAyarlari() override;

  int bytIslem = 2;
  // Mode 2: the design window's caption after a store.
  std::function<void(const QString&)> baslikDegisti;

  // The form's Load; in mode 1 the new-design dialog's public values are given.
  void yukle(const YeniDizaynBilgileri* yeniDizayn = nullptr);
  // Mode 1: the new-design dialog's boxes, after loading.
  void kutulariAl(const QString& no, const QString& ad, const QString& aciklama, int sayfaTuru, bool dikey,
                  const QString& genislik, const QString& yukseklik);

  void Ileri();   // "&İleri >" / "&Tamam"
  void Geri();    // "< &Geri"
  void Tamam();
  // The settings as they stand: boxes read as whole numbers (0 when empty), checks as 0/1.
  YeniDizaynBilgileri bilgiler() const;
  QString kutuMetni(const char* ad) const;  // the accepted text of a box (main or twin name)

  QTabWidget* sstParametreler() const { return sekmeler_; }
  mvx::ui::CheckTree* trvGrup() const { return trvGrup_[0]; }
  mvx::ui::CheckTree* trvGrup2() const { return trvGrup_[1]; }

 private:
  struct Kutu;
  struct Ikiz;  // a check box, an option or a list with its twin
  Kutu* yeniKutu(const QString& ad, bool sayisal, qint64 enAz, qint64 enCok, int uzunluk = 0);
  Kutu* kutu(const QString& ad) const;
  void kutuDegisti(Kutu& k, const QString& metin);
  void kutuYaz(const QString& ad, const QString& metin);
  QCheckBox* isaret(int hangisi, const QString& ad) const;
  void isaretIkizi(const QString& ad, const QString& baslik, std::function<void(bool)> sonra = {});
  void sayfaTuruSecildi(int tur);
  void yonSecildi(bool dikey);
  void yukseklikDegisti(const QString& ad);
  void fontAdiDegisti();
  void sekmeDegisti(int sekme);
  void onizlemeleriYenile();
  QWidget* sekmeOlustur(int sekme);
  QWidget* adCercevesi(int i, QWidget* sahip);
  QWidget* kagitCercevesi(int i, QWidget* sahip);
  QWidget* yonCercevesi(int i, QWidget* sahip);
  QWidget* boslukCercevesi(int i, QWidget* sahip);
  QWidget* varsayilanCercevesi(int i, QWidget* sahip);
  QWidget* yansitmaCercevesi(int i, QWidget* sahip);
  QWidget* yukseklikCercevesi(int i, QWidget* sahip);
  bool eventFilter(QObject* nesne, QEvent* olay) override;

  DizaynDeposu* depo_;
  QTabWidget* sekmeler_;
  QPushButton* cmdGeri_;
  QPushButton* cmdIleri_;
  std::vector<std::unique_ptr<Kutu>> kutular_;
  std::array<QListWidget*, 2> lstSayfaTuru_{};
  std::array<QListWidget*, 2> lstFontName_{};
  std::array<QListWidget*, 2> lstFontSize_{};
  std::array<QRadioButton*, 2> optDikey_{};
  std::array<QRadioButton*, 2> optYatay_{};
  std::array<QLabel*, 2> imgDikey_{};
  std::array<QLabel*, 2> imgYatay_{};
  std::array<mvx::ui::CheckTree*, 2> trvGrup_{};
  QList<QCheckBox*> isaretler_;  // main and twin checks, by object name
  std::array<QWidget*, 3> onizlemeler_{};  // page, margins, sections
  bool yukleniyor_ = false;
};

}  // namespace Dizayn
