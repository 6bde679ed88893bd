#pragma once
// The screens of the list pattern. The rules live in plain classes (ListeSecimi, ListeMotoru,
// YazdirmaTablosu, KurumDongusu, ListeBilgisi); what is here only connects controls to them.
//
//   ListeSecimBaglayici  the selection grid's behaviour: a click on a tick cell flips it by the
//                        list rule, Space flips the active row's tick and moves to column 1 of
//                        the next row, a header click sorts, "Tümü İşaretli/İşaretsiz", range
//                        boxes with their up-downs, sort option buttons.
//   ListeIlerlemeCercevesi  the progress frame " İşlem Yapılıyor" (person bar, optional
//                        institution bar, "İptal").
//   ListeFormu           the list form: the grid vspPersonel over a ListeMotoru, the frames
//                        "Sıralama" and "Liste Bilgileri", the buttons Cmd_Isaretsiz,
//                        Cmd_Isaretli, cmdOnay, Yazdir (F7), Cmd_Cikis (Esc) and the progress
//                        frame; "&Liste Al" runs the engine and previews its layout. It
//                        follows the working month (common/ekran/AyaBagli.h): a month change
//                        opens it anew.
//
//   auto* form = new ListeFormu(motor, "ASKERLİK KESİNTİ LİSTESİ", parent);
//   form->siralamaSecenegiEkle("op1", "Personel No", 1);
//   form->siralamaSecenegiEkle("Op4", "Soyadı Adı", 7);
//   form->setOnaySecimi([](QWidget* sahip) { Form_Onay(sahip).exec(); });

#include "common/ListeIlerleme.h"
#include "common/ListeSecimi.h"

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>

class QAbstractButton;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class ProgressPicture;
class UpDownArrows;
}  // namespace mvx::ui
namespace rpt {
class Report;
}

namespace mvx::liste {

class ListeMotoru;

class ListeSecimBaglayici : public QObject {
  Q_OBJECT
 public:
  // The grid shows secim's sheet; the binder becomes the grid's child.
  ListeSecimBaglayici(mvx::grid::GridView* tablo, ListeSecimi& secim);

  void tumuButonlari(QAbstractButton* isaretli, QAbstractButton* isaretsiz);
  // A change of either box applies the range. With up-downs, their maximum follows the row count
  // (aralikSinirlariniYenile after the rows change).
  void aralikKutulari(QLineEdit* baslangic, QLineEdit* bitis, mvx::ui::UpDownArrows* okBaslangic,
                      mvx::ui::UpDownArrows* okBitis, ListeSecimi::KilitliHucre kilitli);
  void aralikSinirlariniYenile();
  // Choosing the option (checked) sorts by it.
  void siralamaSecenegi(QAbstractButton* secenek, int anahtar, std::optional<int> birincil = {});

 signals:
  void isaretDegisti(int satir);

 private:
  void aralikDegisti();

  mvx::grid::GridView* tablo_;
  ListeSecimi* secim_;
  ListeSecimi::KilitliHucre kilitli_ = ListeSecimi::KilitliHucre::Atla;
  QPointer<QLineEdit> baslangic_, bitis_;
  QPointer<mvx::ui::UpDownArrows> okBaslangic_, okBitis_;
};

class ListeIlerlemeCercevesi : public QFrame, public ListeIlerleme {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral(" İşlem Yapılıyor");

  // With kurumCubugu, also the institution bar (lblKurumIsmi, PicKurumStatus).
  explicit ListeIlerlemeCercevesi(bool kurumCubugu = false, QWidget* parent = nullptr);

  // Draws and lets the window repaint (and the "İptal" button be pressed).
  void kisi(const QString& metin, double oran) override;
  void kurum(const QString& metin, double oran) override;
  bool iptalIstendi() const override { return iptal_; }
  // What "İptal" does: the run stops at its next step.
  void iptalEt() { iptal_ = true; }
  // Clears both bars and the cancel request.
  void sifirla();

  // A run started from a screen: the frame emptied and shown over it and `dugme` (the button that
  // started it) disabled while `is` runs; afterwards, also when `is` throws, the frame is emptied
  // and hidden and the button enabled again. Returns what `is` returns.
  bool calistir(QAbstractButton* dugme, const std::function<bool()>& is);
  bool calisiyor() const { return calisiyor_; }
  // For the screen's close event: while a run is on, asks it to stop and refuses the close (true).
  bool kapanisiDurdur(QCloseEvent* event);

  QLabel* kisiEtiketi() const { return kisiEtiketi_; }
  mvx::ui::ProgressPicture* kisiCubugu() const { return kisiCubugu_; }

 private:
  QLabel* kisiEtiketi_;
  mvx::ui::ProgressPicture* kisiCubugu_;
  QLabel* kurumEtiketi_ = nullptr;
  mvx::ui::ProgressPicture* kurumCubugu_ = nullptr;
  bool iptal_ = false;
  bool calisiyor_ = false;
};

// The names, captions and keys of a list form where they differ from the pattern's (as the
// contract payroll forms have them: vaSpread1, CmdSign, CmdUnsign, CmdPrint "&Liste Al" without
// F7, CmdExit).
struct ListeFormuAyarlari {
  QString izgaraAdi = QStringLiteral("vspPersonel");
  QString isaretliAdi = QStringLiteral("Cmd_Isaretli");
  QString isaretsizAdi = QStringLiteral("Cmd_Isaretsiz");
  QString yazdirAdi = QStringLiteral("Yazdir");
  QString yazdirYazisi = QStringLiteral("&Liste Al");
  bool f7 = true;         // F7 presses the list button
  QString cikisAdi = QStringLiteral("Cmd_Cikis");
  bool onayDugmesi = true;   // "Onay Seçimi"
  bool siralama = true;      // the frame "Sıralama"
  bool buyut = true;         // the form keeps itself maximised
};

class ListeFormu : public QDialog {
  Q_OBJECT
 public:
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;

  // Takes the list's name as object name and as AcilanFormAdi, fills the grid through the engine
  // (personelYukle) and sets the caption (the title with the working month and year). The engine
  // must outlive the form.
  ListeFormu(ListeMotoru& motor, const QString& baslik, QWidget* parent = nullptr);
  ListeFormu(ListeMotoru& motor, const QString& baslik, const ListeFormuAyarlari& ayarlar,
             QWidget* parent = nullptr);
  ~ListeFormu() override;

  ListeMotoru& motor() const { return *motor_; }
  mvx::grid::GridView* personelTablosu() const { return tablo_; }
  ListeSecimBaglayici* secimBaglayici() const { return baglayici_; }
  ListeIlerlemeCercevesi* ilerleme() const { return ilerleme_; }
  mvx::ui::FormBehavior* davranis() const { return davranis_; }
  // The frame "Liste Bilgileri", where a form adds its own choices.
  QGroupBox* secenekCercevesi() const { return secenekler_; }
  QPushButton* yazdirDugmesi() const { return yazdir_; }

  // An option button of the frame "Sıralama".
  QRadioButton* siralamaSecenegiEkle(const QString& ad, const QString& yazi, int anahtar,
                                     std::optional<int> birincil = {});
  // Range boxes "Başlangıç" and "Bitiş" with up-downs, in the frame "Liste Bilgileri".
  void aralikKutulariEkle(const QString& baslangicAdi, const QString& bitisAdi,
                          ListeSecimi::KilitliHucre kilitli);

  // What "Onay Seçimi" does: show the approval dialog for the list, modal, owned by the form.
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);
  // How a prepared layout is shown; the default is the modal preview window.
  void setOnizleyici(Onizleyici onizleyici);

 public slots:
  // "&Liste Al": the engine's refusal said, or its print run with the progress frame shown, what
  // it could not read said, then the preview.
  void listeAl();

 protected:
  // Just before a run of "&Liste Al" (also one the engine refuses): the form's own step.
  virtual void listeAlinacak() {}
  void showEvent(QShowEvent* event) override;
  // While a run is going on, closing the form asks the run to stop instead.
  void closeEvent(QCloseEvent* event) override;

 private:
  ListeMotoru* motor_;
  mvx::grid::GridView* tablo_;
  ListeSecimBaglayici* baglayici_;
  ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
  QGroupBox* siralama_;
  QVBoxLayout* siralamaDuzeni_;
  QGroupBox* secenekler_;
  QPushButton* yazdir_;
  bool buyut_ = true;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
};

}  // namespace mvx::liste
