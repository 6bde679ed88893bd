#pragma once
// "TOPLU EBEYANNAME HAZIRLAMA (BORDRO VE 3308 BERABER)": one withholding declaration for the payroll
// staff of the ticked institutions and the vocational students of the student pay program's
// ticked schools. The detail grid is prepared by BirlesikBeyanname.h and may be corrected for this
// run (nothing is written back); the MUHSGK XML and text are written from it.

#include <QDialog>
#include <memory>
#include <optional>

#include "declarations/BirlesikBeyanname.h"
#include "declarations/OgrenciProgrami.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
#include <QGroupBox>
class QLineEdit;
class QListWidget;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Frm_EBeyanname_Bordro_3308 : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("TOPLU EBEYANNAME HAZIRLAMA (BORDRO VE 3308 BERABER)");
  // Refuses (with the message) a difference period.
  static Frm_EBeyanname_Bordro_3308* Ac(const EkranIstegi& istek);
  Frm_EBeyanname_Bordro_3308(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Set by the opener.
  bool PRG_3308 = false;
  QString EO_YILI;
  int BORDRO_YIL = 0;
  int BORDRO_AY = 1;
  // How the student pay program's databases are opened (Jet through libmdb; the tests' SQLite).
  Bildirge::DosyaAcici ogrenciAcici = &Bildirge::JetDosyasi;

  void ListeleriYenile();
  void BeyannameHazirla();
  bool EBEYANNAME_TXT_OLUSTUR();
  bool EBeyannameXMLHazirla();
  bool AyarlariKaydet();
  Bildirge::BirlesikSecim Secim() const;

  QCheckBox* bordroIsareti() const { return CHK_BORDRO_; }
  QCheckBox* ogrenciIsareti() const { return CHK_3308_; }
  QLineEdit* ogrenciDizini() const { return TXT_DIZIN_3308_; }
  QComboBox* ayListesi() const { return CMB_AY_; }
  mvx::grid::GridView* kurumlar() const { return SPR_KURUM_BORDRO_; }
  mvx::grid::GridView* turler() const { return SPR_BELGE_TURU_BORDRO_; }
  mvx::grid::GridView* okullar() const { return SPR_KURUM_3308_; }
  mvx::grid::GridView* ogrenciTurleri() const { return SPR_BELGE_TURU_3308_; }
  mvx::grid::GridView* detay() const { return SPR_DETAY_; }
  QWidget* detayPaneli() const { return FRA_DETAY_; }
  const std::optional<Bildirge::BirlesikSonuc>& sonuc() const { return sonuc_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void AyarlariOku();
  void KurumlariDoldur();
  void OkullariDoldur();
  void AylariDoldur(const QList<Bildirge::AsgariUcretAyi>& aylar);
  void TurleriDoldur();
  Bildirge::BirlesikYaziBilgileri yaziBilgileri() const;
  void uyar(const QString& mesaj, const QString& baslik = QStringLiteral("Uyarı"));

  EkranHaklari haklar_;
  std::optional<Bildirge::BirlesikSonuc> sonuc_;
  bool yukleniyor_ = false;
  int listeYili_ = 0;

  QCheckBox *CHK_BORDRO_, *CHK_3308_, *CHK_ONCEKI_AY_ADI_CIKSIN_, *CHK_BEYANNAME_DONEMI_;
  QCheckBox *Chk_Maas_, *chk_EkDers_, *Chk_Kistel_, *chk_Fark_, *Chk_EOdenegi_, *Chk_FMesai_;
  QLineEdit *TXT_DIZIN_BORDRO_, *TXT_DIZIN_3308_, *TXT_BASLAMA_TARIHI_, *TXT_BITIS_TARIHI_;
  QComboBox *CMB_EO_YILI_, *CMB_AY_, *CMB_BELGE_MAHIYETI_;
  QListWidget* Cmb_Fark_;
  mvx::grid::GridView *SPR_KURUM_BORDRO_, *SPR_BELGE_TURU_BORDRO_, *SPR_KURUM_3308_, *SPR_BELGE_TURU_3308_, *SPR_DETAY_;
  QGroupBox* FRA_DETAY_;
  mvx::ui::FormBehavior* davranis_;
};
