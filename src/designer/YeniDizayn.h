#pragma once
// The header rows of a new design and of a design saved under another number: the proposed
// number, the checks of the entries and the writes, each write one unit of work.

#include <QString>
#include <array>
#include <optional>

#include "designer/DizaynKayitlari.h"
#include "platform/db/Database.h"

namespace Dizayn {

class DizaynDeposu;

// Paper types of a design (bytSayfaTuru) and their sizes in millimetres upright.
enum SayfaTuru : int { GenisForm = 0, DarForm = 1, A3 = 2, A4 = 3, OzelBoyut = 4 };
QString SayfaTuruAdi(int tur);  // "Geniş Form" .. "Özel Boyut"
// Width and height of a preset type for the orientation ("Dikey" upright, else turned); none for
// "Özel Boyut" and unknown types.
std::optional<std::pair<int, int>> SayfaOlcusu(int tur, bool dikey);

// What a new design is made with: the dialog's boxes and the values the report settings set,
// with the defaults of an empty design.
struct YeniDizaynBilgileri {
  qint32 no = 0;
  QString ad;          // trimmed when written
  QString aciklama;    // as typed
  int sayfaTuru = GenisForm;
  int dikeyYatay = 0;  // 0 "Dikey", 1 "Yatay"
  int genislik = 349;  // millimetres; 0 when the box is empty
  int yukseklik = 278;
  int marginUst = 15, marginAlt = 15, marginSol = 10, marginSag = 5;
  std::array<int, kBolumSayisi> yukseklikler{70, 70, 70, 70, 70};  // tenths of the stored twips
  std::array<int, kBolumSayisi> gorunsun{1, 1, 1, 1, 1};
  int yansitmaNakliYekun = 1, yansitmaSayfaSonu = 1;
  qint32 grupNo = 0;
  QString fontAdi = QStringLiteral("Arial Tur");
  int fontBoyu = 8;
  int borderSol = 1, borderSag = 0, borderUst = 1, borderAlt = 0;
  QString binlikAyraci = QStringLiteral("1");
};

// The number both dialogs propose: one above the highest stored design, 1 for the first.
qint32 OnerilenDizaynNo(const mvx::db::Database& db);
bool DizaynNoKullanimda(const mvx::db::Database& db, qint32 no);

// Why the entries may not be stored: the message, its title and the box to put the focus on.
struct GirisHatasi {
  QString mesaj;
  QString baslik;
  QString kutu;  // "txtlngTabloNo" or "txttxtTabloAdi"
};
// The checks of both dialogs: a number, one no design uses, and a name that is not blank.
// `tekrarBasligi` is the title of the used-number message ("Geçersiz Rapor No" for a new design,
// "Tekrarlı Bilgi" for save-as).
std::optional<GirisHatasi> DizaynGirisiniDenetle(const mvx::db::Database& db, const QString& noMetni, const QString& ad,
                                                 const QString& tekrarBasligi);

// Writes the TBLDIZAYN and TBLSAHADEFAULT rows of a new design in one unit of work.
void YeniDizaynKaydet(const mvx::db::Database& db, const YeniDizaynBilgileri& b);

// The stored settings of design d (TBLDIZAYN and TBLSAHADEFAULT); a missing row leaves its values
// at the new-design defaults but for the default properties, which are then empty and 0, and
// `varsayilanVar` tells whether TBLSAHADEFAULT had a row.
struct RaporAyarlari {
  YeniDizaynBilgileri b;
  bool varsayilanVar = false;
};
RaporAyarlari RaporAyarlariniOku(const mvx::db::Database& db, qint32 d);
// Writes the settings of design b.no into its TBLDIZAYN and TBLSAHADEFAULT rows in one unit of
// work: the name and the font name trimmed, heights stored as tenths × 10.
void RaporAyarlariniKaydet(const mvx::db::Database& db, const YeniDizaynBilgileri& b);

// Saves the design open in the store (number `eskiNo`) under `yeniNo` in one unit of work: the
// header copied from the stored row with the new number, name, description and group, its filter
// and default rows copied, then the store's elements, heights and width saved under the new
// number. The rows of the old number stay as they were last saved.
void FarkliKaydet(DizaynDeposu& depo, qint32 eskiNo, qint32 yeniNo, const QString& ad, const QString& aciklama,
                  qint32 grupNo);

}  // namespace Dizayn
