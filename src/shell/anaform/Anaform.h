#pragma once
// `anaform`: the main window of the payroll program with the menu trees. Eleven titles on the
// left, the tree of the highlighted title beside them, five shortcut labels above it, the
// working institution and period below, and the menus "&NUVEX", "&Ay Değiştir",
// "&Özel İşlemler" and "&Menu Listesi".
//
// A double-click or Enter on a tree entry, or a click on a shortcut, runs KomutCalistir: the
// item's rights (Haklar::KomutHaklari; a shortcut's through Haklar::KisayolHaklari), the month
// condition, then the registered screen with its own EkranHaklari. Entries whose screen is not
// registered are greyed.
//
// Life: the program makes the window, then calls Yukle(), which shows it, runs the login through
// AnaPencereBaglantilari::giris and loads the working period. Every activation (also each return
// from a screen) refreshes the titles' rights, the labels, the month tick and the report tree.

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

#include "shell/AnaPencereBaglantilari.h"
#include "shell/Haklar.h"
#include "shell/anaform/Kisayollar.h"
#include "shell/anaform/MenuKomutlari.h"  // the command table (Kabuk::MenuKomutuBul)

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTreeWidgetItem;

namespace mvx::ui {
class MenuTree;
class ShortcutLabel;
}  // namespace mvx::ui

class anaform : public QMainWindow {
  Q_OBJECT
 public:
  explicit anaform(AnaPencereBaglantilari baglantilar, QWidget* parent = nullptr);
  ~anaform() override;

  // Shows the window, runs the login and opens the working period (payroll database, the
  // month-bound objects, the shortcuts), then the activation. Errors end in the common error box.
  void Yukle();

  // ---- menu trees ----
  void TreeYukle();             // builds the eleven trees from the string table
  void TreeGoster(int agac);    // shows tree `agac` only
  void renkbelirle(int baslik); // highlights a title (or marks it while a tree is open)
  void HakBul();                // entry rights of the eleven titles; trees without one greyed
  void RaporAgaciYukle();       // rebuilds the report tree (tree 8)

  // The dispatcher: the command of menu text `metin` of tree `agac`.
  void KomutCalistir(int agac, const QString& metin);

  // ---- window ----
  void BaslikYaz();             // "NUVEX Memur Bordrosu Programı (Ver : x.y.z)" [+ " (no - name)"]
  void Aktiflestir();           // the work of every activation
  void AyDegistir(int ay);      // month menu entry `ay` (1..22)
  void SifirlamaKatsayisiOku(); // SifirlamaKatsayisi = 1

  // ---- shortcuts ----
  void KisayolKaydet();
  void KisayolOku();

  // Word processor and spreadsheet automation: not available on this system, always false.
  bool OPEN_MSWORD();
  bool OPEN_EXCEL();

  // ---- state, for the program's other windows and for tests ----
  int eskiIndeks() const { return oldInd_; }
  bool agacAcik() const { return agacAcik_; }
  const std::array<bool, Haklar::kAgacSayisi>& agacHaklari() const { return agacHaklari_; }
  const Kabuk::Kisayollar& kisayollar() const { return kisayollar_; }
  mvx::ui::MenuTree* agac(int no) const { return agaclar_[size_t(no)]; }
  mvx::ui::ShortcutLabel* kisayolEtiketi(int no) const { return kisayolEtiketleri_[size_t(no)]; }
  QLabel* baslikEtiketi(int no) const { return basliklar_[size_t(no)]; }

 protected:
  void changeEvent(QEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void arayuzuKur();
  void menuleriKur();
  void agaciDoldur(int agac);
  void girisleriSoldur();
  void baslikTiklandi(int baslik);
  bool baslikTusu(int baslik, int tus);
  bool agacTusu(int agac, int tus);
  void agactanKomut(int agac, const QString& metin);
  void komutCalistir(int agac, const QString& metin, bool kisayoldan);
  void komutuYurut(int agac, const QString& metin, bool kisayoldan);
  QTreeWidgetItem* raporDugumu(const QString& metin) const;
  void kisayolTiklandi(int no);
  void kisayolSagTiklandi(int no);
  void kisayolBirakildi(int no, const QString& metin, int agac);
  void kisayolSil();
  void ayIsaretle();
  void kurumDegistir();
  void yedekIslemi(bool geriYukle);
  void kullaniciDegistir();
  void menuSecimi();
  void aracCalistir(const QString& menuBasligi, const std::function<void()>& is);

  AnaPencereBaglantilari baglantilar_;

  std::array<QLabel*, Haklar::kAgacSayisi> basliklar_{};
  std::array<mvx::ui::MenuTree*, Haklar::kAgacSayisi> agaclar_{};
  std::array<mvx::ui::ShortcutLabel*, Kabuk::kKisayolSayisi> kisayolEtiketleri_{};
  std::array<QAction*, 22> ayEylemleri_{};
  QStackedWidget* agacYigini_ = nullptr;
  QLabel* isaret_ = nullptr;  // Image7: marks the open title
  QLabel* lblKurumAdi_ = nullptr;
  QLabel* lblKatsayiNotu_ = nullptr;  // the month's carried coefficients (Donem::KatsayiNotu)
  QLabel* lblYil_ = nullptr;
  QLabel* lblVer_ = nullptr;
  QLabel* lblYedekle_ = nullptr;
  QLabel* lblKurumDegistir_ = nullptr;
  QLabel* lblMenuDegistir_ = nullptr;
  QLabel* lblCikis_ = nullptr;
  bool ciftTiklama_ = false;  // the release that ends a double click on a foot command runs nothing
  QMenu* kisayolMenusu_ = nullptr;

  int oldInd_ = 0;           // OldInd: the highlighted title
  bool agacAcik_ = false;    // AgacAcik: the keyboard works inside the highlighted title's tree
  bool agacDegisti_ = false; // AgacDegisti: set by a double-click on a group, which runs nothing
  int seciliKisayol_ = -1;   // the label whose pop-up is open
  QString seciliDugumAnahtari_;  // SeciliDugum of the report tree, by key and text: the tree is
  QString seciliDugumMetni_;     // rebuilt at every activation, so no pointer is kept
  std::array<bool, Haklar::kAgacSayisi> agacHaklari_{};
  Kabuk::Kisayollar kisayollar_;
  QPoint sonFareKonumu_{-1, -1};
  int komutDerinligi_ = 0;         // commands running (a modal screen may activate the window)
  bool raporAgaciBekliyor_ = false;  // report tree to rebuild when the running command ends
  bool cikisOnaylandi_ = false;
};
