#pragma once
// "Personel Nakil Bildirimi": one leaving person's transfer notice (bulk/NakilBildirimi.h). The
// person is loaded by number (leaving the number box loads only a new number; an unknown number is
// told) or through the personnel picker; "&Liste Al" (F7) saves the assignment data when asked (with
// the write right), prints the chosen layout with the garnishment list and, with "Yeni Kurumuna
// Aktar", first offers the move into the receiving institution. Four panels: the other
// information (garnishment, alimony, private expenses), the footnote, the institution list and the
// move.

#include <QDialog>
#include <QHash>

#include <optional>

#include "common/NumaraKusagi.h"
#include "bulk/NakilBildirimi.h"
#include "common/CakismaDenetimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Per_Nakil_Bildirimi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Per_Nakil_Bildirimi");

  explicit Form_Per_Nakil_Bildirimi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Form_Per_Nakil_Bildirimi() override;

  // Personel_Getir: the person of the number box; false (told) when the month has none.
  bool Personel_Getir();
  // "&Liste Al": the assignment save, the print (the move panel first with "Yeni Kurumuna Aktar").
  void CMD_YAZDIR_Click();
  void ListeAl();
  void KurumYukle();
  // A row of the institution list chosen.
  void KurumSec(int satir);
  // The move panel's preparation and its three buttons.
  void YeniKurumHazirla();
  void Command4_Click();
  void Command5_Click();
  void Command3_Click();

  // The boxes by name (the notice's Kutular).
  QLineEdit* kutu(const QString& ad) const { return kutular_.value(ad); }
  NakilBildirimi::Kutular kutular() const;
  QWidget* panel(const QString& ad) const;
  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  // The preview the last print made (tests); the window shows it.
  std::function<void(std::unique_ptr<rpt::Report>)> onizleyici;

 private:
  QLineEdit* kutuEkle(const QString& ad, bool tarih = false, bool sayi = false);
  void kutulariDoldur(const NakilBildirimi::Kutular& k);
  // The assignment save of person `n` with the notice's boxes; false (nothing printed) when it
  // wrote nothing.
  bool AtamaKaydet(qint32 n, const NakilBildirimi::Kutular& k);
  NakilBildirimi::ListeTipi listeTipi() const;
  void paneliGoster(QWidget* panel, QWidget* yaninda);
  void paneliKapat(QWidget* panel);
  void dugmeleriAc(bool acik);

  EkranHaklari haklar_;
  QHash<QString, QLineEdit*> kutular_;
  // The family text, read only on as many lines as it takes (the notice's Txt_Aile_Durumu).
  QLabel* aileDurumu_ = nullptr;
  // The longest union name the union definitions take.
  static constexpr int kSendikaAdiUzunlugu = 50;
  mvx::grid::Sheet kurumlar_;
  mvx::grid::GridView* vspKurumlar_;
  QWidget* fraNakil_;
  QWidget *fraDigerBilgiler_, *fraDipNot_, *fraKurumSecimi_, *fraAktarim_;
  QRadioButton* optListe_[3] = {};
  QCheckBox *chkIcraNafaka_, *chkSay2000i_, *chkAtamaGuncelle_, *chkYeniKurumaAktar_;
  QPushButton *CMD_YAZDIR_, *Cmd_Cikis_, *Command1_;
  mvx::ui::FormBehavior* davranis_;
  NakilBildirimi::KurumBilgisi kurum_;
  qint32 yukluNo_ = 0;
  std::optional<Cakisma::Kisi> yukluKisi_;  // the person whose boxes are shown, as loaded
  // The receiving institution as last prepared (its number, name and identity then): the move goes
  // to it, refused by name if it has moved since.
  Numaralama::KurumKaydi hedefKurum_;
  bool aktarimSecimi_ = false;
};
