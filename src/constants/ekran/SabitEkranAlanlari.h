#pragma once
// The entry fields of the constants editor "SABİT BİLGİLER" as data: each field's control name,
// caption, the Sabit_Bilgiler column it shows, its entry kind and length, its panel and tab.
// The form builds its controls from this one list and both reads and saves through it, so it
// saves exactly the columns it shows. Fields whose value lives elsewhere (the institution name
// and ministry code of Okullar, the seven parts of the workplace number, the business-line list)
// have no column here and are handled by name.
//
// Also the small rules of the screen that need no window: the conversions between a column's
// value and a field's text, the month names of the menus, the texts of the copy questions and
// reports, the month change.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "constants/SabitBilgileri.h"
#include "constants/SabitKaydet.h"

namespace SabitEkran {

// Entry kinds: T any text; N digits and ","; D digits and "," (no "," after a "."); M a number box
// with decimals (regional form, a "." only as a thousands mark); C a tick box; L a list.
enum class Kip { T, N, D, M, C, L };

struct Alan {
  const char* kontrol;  // object name of the control
  const char* baslik;   // caption (the label beside the field, or the tick box's text)
  const char* sutun;    // Sabit_Bilgiler column; nullptr for a field stored elsewhere
  Kip kip;
  int uzunluk = 0;      // longest text a user may type; 0: no limit
  int ondalik = 2;      // M: places after the decimal mark
  const char* panel = "";  // the frame around it
  int sekme = 0;        // 0..6; -1 for the overlay panels and the hidden panel
};

// Every entry field, in tab order within its panel.
std::span<const Alan> Alanlar();
const Alan* AlanBul(QStringView kontrol);
// The columns the fields show (resolved to the record's spelling), plus the packed columns the
// form writes from its parts: the workplace number and the business line.
QStringList KaydedilenSutunlar();

// The overlay panels, shown by a button and hidden by their "Kapat".
inline constexpr const char* kPanelEmekli = "Emekli Kesinti Oranları";
inline constexpr const char* kPanelDiger = "Diğer";
inline constexpr const char* kPanelSgkOranlari = "SGK Oranları";
inline constexpr const char* kPanelGizli = "EKRANDA GÖSTERİLMEYENLER";

// ---- values and texts ------------------------------------------------------------------------

// The text a field shows for the column's value in `kayit`: numbers plainly in the regional form
// ("0,354507", "1250"), texts trimmed. Display rules of single columns applied (a zeroing
// coefficient below 1 shows 1, a part-time hour limit of 0 shows 6).
QString GosterilenMetin(const Sabitler::SabitBilgileri& kayit, const Alan& alan);
// Sets the column in `kayit` from the field's text (a tick box passes "1" or "0"). Numbers are read
// in the regional form; texts are trimmed. The list zeroing coefficient below 1 is stored as 1000.
void MetniAta(Sabitler::SabitBilgileri& kayit, const Alan& alan, const QString& metin);
// True when the field's text would be misread as a number: a "." that is no thousands mark
// ("12.5"). Such text is refused before anything is saved.
bool YanlisOkunur(const Alan& alan, const QString& metin);

// "Ocak".."Aralık", "Fark 1".."Fark 10" for 1..22: the items of the month menu and the copy panel.
QString AyBasligi(int ay);

// The question of the copy to other months: each caption followed by ", ", then
// " Ayına Aktarım Yapılacaktır.", a line break and "Devam Etmek İstiyor musunuz?".
QString AylaraAktarimSorusu(const QList<int>& aylar);
// The per-target report shown after a copy: one line per month (or institution) with what was done
// or why it failed.
QString AktarimRaporuMetni(const Sabitler::AktarimRaporu& rapor, bool kurumlar,
                           const QHash<int, QString>& kurumAdlari = {});

// The part-time teacher's hourly wage derived from the contract amount: amount / hour limit;
// std::nullopt when the hour limit is 0 (nothing to derive from).
std::optional<Para> KismiZamanliSaatUcreti(const Para& tutar, const Para& saatSiniri);

// The code of a business-line list item ("03- Ticaret" -> 3); 0 for the empty item.
int IsKoluKodu(const QString& oge);

}  // namespace SabitEkran
