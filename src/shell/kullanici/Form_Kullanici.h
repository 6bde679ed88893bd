#pragma once
// Form_Kullanici, "Kullanıcı Hakları": the program's users, their passwords and, per user, the
// entry and write right of every menu caption.
//
// Controls (object names): the user list LstKullanici; the rights grid Sp1 ("Programlar",
// "Giriş Hakkı", "Yazma Hakkı": a grey line per tree title, then one line per caption); the
// buttons cmdMenuListesi, cmdGirisHaklari, cmdYazmaHaklari, cmdYeniKullanici, cmdSifreDegistir,
// cmdKayit ("K&ayıt (F2)"), cmdKullaniciSil, cmdCikis ("&Çıkış (ESC)"); the password panel
// FrameSifre with txtEskiSifre, txtYeniSifre1, txtYeniSifre2, cmdTamam, cmdIptal and the hidden
// mode marker lblMod ("1" a new user, "2" a password change).
//
// The rules live in the shell's functions (Kullanicilar, Haklar) and in KullaniciHaklari; the
// form reads its controls, calls them and shows their result. The screen keeps the rights it was
// opened with. Only the administrator saves rights; lines that share a caption are ticked
// together. Passwords are echoed as "*" and the boxes are emptied whenever the panel closes.

#include <QDialog>
#include <functional>

#include "shell/Haklar.h"
#include "shell/kullanici/KullaniciHaklari.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace rpt {
class Report;
}

class Form_Kullanici : public QDialog {
  Q_OBJECT
 public:
  // haklar: the rights of the menu item that opened the screen.
  explicit Form_Kullanici(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_Kullanici() override;

  // Shows a finished layout; by default the modal preview window. Tests replace it.
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }

  // The user whose rights the grid shows.
  QString secilenKullanici() const;
  mvx::grid::GridView& izgara() const { return *Sp1_; }

 private:
  void olustur();
  void formuYukle();
  void KullanicilariYukle(const QString& secilecek);
  void HaklariYukle();
  void kayitAcik(bool acik);

  bool kaydet();
  void menuListesi();
  void tumunuIsaretle(int sutun);
  void hakDegisti(int sutun, int satir);
  void yeniKullanici();
  void sifreDegistir();
  void tamam();
  void panelAc(const QString& mod);
  void panelKapat();
  void kullaniciSil();

  bool yonetici() const;
  bool kendisi() const;  // the selected user is the logged-in one
  void yetkiYok();

  EkranHaklari haklar_;
  QString aktifKullanici_;
  QString yeniKullaniciAdi_;  // the name of the user being opened (mode "1")
  QList<KullaniciHaklari::IzgaraSatiri> satirlar_;  // the lines of the grid as loaded
  QList<QList<int>> esler_;                          // lines sharing each line's caption
  bool yukleniyor_ = false;
  Onizleyici onizleyici_;

  mvx::ui::FormBehavior* davranis_ = nullptr;
  QListWidget* LstKullanici_ = nullptr;
  mvx::grid::GridView* Sp1_ = nullptr;
  QPushButton* cmdGirisHaklari_ = nullptr;
  QPushButton* cmdYazmaHaklari_ = nullptr;
  QPushButton* cmdKayit_ = nullptr;
  QFrame* FrameSifre_ = nullptr;
  QLineEdit* txtEskiSifre_ = nullptr;
  QLineEdit* txtYeniSifre1_ = nullptr;
  QLineEdit* txtYeniSifre2_ = nullptr;
  QLabel* lblMod_ = nullptr;
};
