#pragma once
// The per-person lists of the bulk operations that follow the list pattern:
//   Form_GelirVergisiMatrahi_Lst  "Gelir Vergisi Matrahı Listesi" (bulk/GelirVergisiMatrahi.h)
//   frmasgarigecimcocuksayisi     the minimum-living-allowance child-count list (bulk/AgiCocukSayisi.h)
//   frmYabanciDilListesi          "YABANCI DİL TAZMİNAT LİSTESİ" (bulk/YabanciDilListesi.h)
//   frmKadroAylikRaporu           "KADRO VE AYLIK RAPORU" (bulk/KadroAylikRaporu.h)

#include <QPointer>

#include "bulk/AgiCocukSayisi.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/KadroAylikRaporu.h"
#include "deductions/KesintiKaynaklari.h"
#include "bulk/YabanciDilListesi.h"
#include "common/ekran/ListeFormu.h"
#include "shell/EkranKaydi.h"

class MaasSecenekKutulari;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace TopluListeDetay {
struct MatrahMotoru {
  explicit MatrahMotoru(const Donem& donem) : liste(donem) {}
  GelirVergisiMatrahi::MatrahListesi liste;
};
struct CocukMotoru {
  explicit CocukMotoru(const Donem& donem) : liste(donem) {}
  AgiCocukSayisi::CocukSayisiListesi liste;
};
struct DilMotoru {
  explicit DilMotoru(const Donem& donem) : liste(donem) {}
  YabanciDilTazminati::YabanciDilListesi liste;
};
struct KadroMotoru {
  explicit KadroMotoru(const Donem& donem) : liste(donem) {}
  KadroAylikRaporu::KadroListesi liste;
  Kesintiler::KaynakSecimi kaynak;
};
}  // namespace TopluListeDetay

class Form_GelirVergisiMatrahi_Lst : private TopluListeDetay::MatrahMotoru, public mvx::liste::ListeFormu {
 public:
  explicit Form_GelirVergisiMatrahi_Lst(const EkranIstegi& istek, QWidget* parent = nullptr);

  GelirVergisiMatrahi::MatrahListesi& liste() { return MatrahMotoru::liste; }
  QCheckBox* Check1[5] = {};
  // "&Vergi Listesi (F8)".
  void CmdIncomeTaxList_Click();

 private:
  void kaynaklariAl();
  QPushButton* vergiListesi_ = nullptr;
};

class frmasgarigecimcocuksayisi : private TopluListeDetay::CocukMotoru, public mvx::liste::ListeFormu {
 public:
  explicit frmasgarigecimcocuksayisi(const EkranIstegi& istek, QWidget* parent = nullptr);

  AgiCocukSayisi::CocukSayisiListesi& liste() { return CocukMotoru::liste; }
  QRadioButton* OPT_PERSONEL[2] = {};
  QGroupBox* FRA_AGI = nullptr;
  QCheckBox *CHK_MAAS = nullptr, *CHK_KISTEL = nullptr, *CHK_FARK = nullptr, *CHK_EKDERS = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QGroupBox* FRA_AY_SECIMI = nullptr;
  QRadioButton* OPT_ISLEM_AYI[2] = {};
  QLineEdit *txtmuhasebebirimkodu = nullptr, *txtmuhasebebirimadi = nullptr, *txtbirimkodu = nullptr,
            *txtbirimadi = nullptr, *txtkurumkodu = nullptr;

  // Reads and writes BILGILER.INI through the unit boxes.
  void OnayGetir();
  void OnayYaz();
  // Rebuilds the list from the options.
  void ListeyiYenile();
  // F8: the income-tax list over the base list's defaults.
  void VergiListesi_Click();
  // "Çı&kış (Esc)": the unit boxes kept, then the screen closed.
  void Cmd_Cikis_Click();

 private:
  void birimiAl();
  QPushButton* vergiListesi_ = nullptr;
  int ekdersSecenek0_ = 0;
};

class frmYabanciDilListesi : private TopluListeDetay::DilMotoru, public mvx::liste::ListeFormu {
 public:
  explicit frmYabanciDilListesi(const EkranIstegi& istek, QWidget* parent = nullptr);

  YabanciDilTazminati::YabanciDilListesi& liste() { return DilMotoru::liste; }
  // "Normal Maaş Dahil", "Kıstel Maaş Dahil", "Fark Dahil" and Cmb_Fark, written into the list's
  // choices as they change.
  MaasSecenekKutulari* kaynak = nullptr;
};

class frmKadroAylikRaporu : private TopluListeDetay::KadroMotoru, public mvx::liste::ListeFormu {
 public:
  explicit frmKadroAylikRaporu(const EkranIstegi& istek, QWidget* parent = nullptr);

  KadroAylikRaporu::KadroListesi& liste() { return KadroMotoru::liste; }
  // "Normal Maaş Dahil", "Kıstel Maaş Dahil", "Terfi Dahil", "Ek Ders Dahil", "Fark Dahil" and
  // Cmb_Fark (every difference period of the year, "Fark<n>  (<month>-<description>) ").
  MaasSecenekKutulari* kaynak = nullptr;
};
