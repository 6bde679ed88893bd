#pragma once
// The extra-lesson definitions and period of a month: the kinds of the shared database
// (Ekders_Tanimlari of SABIT.MDB, shared by every institution), which of them an institution uses
// (Ekders_Kodlari of its payroll database) and its period row. The definitions screen shows the
// month view, saves one kind from its panel, saves the list (order, period, used kinds, for the
// institution or for all), cancels an unused kind and loads the standard kinds. Each institution
// is written through a connection of its own in one unit of work and reported; the working
// institution never changes.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// A row of Ekders_Tanimlari.
struct EkDersTanimi {
  int Kodu = 0;
  int Sira = 0;
  quint8 Aktif = 0;
  QString Tanimi, KisaTanimi;
  QString Tipi = QStringLiteral("P");  // "P" points, "T" amount
  Para Degeri, Master_Orani, Doktora_Orani;
  QString Kbs_Kodu;
  quint8 DYK = 0, YuzYuzeEgitim = 0, EgitimeDestekGorevi = 0;
  bool operator==(const EkDersTanimi&) const = default;
};

// The month view of the definitions screen.
struct TanimAyi {
  bool FarkDonemi = false;        // a difference period: no kinds, nothing written
  bool Donem15_14 = false;
  bool AyriSecenegi = false;      // the split option is offered (January and July of 15th-to-14th)
  DonemSatiri Donem;              // the period row (as stored, or the new row's values)
  std::vector<EkDersTanimi> Tanimlar;   // in Sira order
  std::vector<bool> Kullaniliyor;       // the institution uses the kind (Ekders_Kodlari)
};

// The period row a month without one gets from the definitions: the default dates, and the
// split option ticked in January and July of a 15th-to-14th year.
DonemSatiri YeniDonemSatiri(int yil, int ay, bool donem15_14);

// DONEM_VE_EKDERSLERI_GOSTER: the working month's period and kinds. A month without a period row
// gets it written (YeniDonemSatiri) when `yazmaHakki`, else shows those values unwritten.
TanimAyi TanimAyiniOku(const Donem& donem, bool yazmaHakki);

// The panel's texts of a kind, checked into a definition: code 1..255 (empty for a new kind),
// name required, short name at most 20 and KBS code at most 3 characters, value and rates in the
// regional form ("12,5"; a text that is no number is refused, empty is 0). Returns the message of
// the first fault, else fills `tanim`.
struct TanimGirdisi {
  QString Kodu, Sira, Tanimi, KisaTanimi, Tipi, Degeri, Master_Orani, Doktora_Orani, Kbs_Kodu;
  bool DYK = false, Aktif = false, YuzYuzeEgitim = false, EgitimeDestekGorevi = false;
};
QString TanimDenetle(const TanimGirdisi& g, EkDersTanimi& tanim);

// EKDERS_BILGISI_KAYDET: a new kind (`gosterilen` empty) takes the first free code from 1 and the
// order after the last; an existing one is written over the row as it was shown, unless another
// user changed it since: then `soru` decides (false keeps the other user's row). Returns the kind
// as stored, std::nullopt when nothing was written. Database errors throw.
std::optional<EkDersTanimi> TanimKaydet(const Donem& donem, const EkDersTanimi& tanim,
                                        const std::optional<EkDersTanimi>& gosterilen,
                                        const std::function<bool()>& soru);

// Where a kind (or any kind, `kodu` 0) of the working month has hours or a weekly programme.
struct Kullanim {
  QList<int> SaatKurumlari;      // institutions with hours
  QList<int> HaftalikKurumlari;  // institutions with a weekly programme
  bool var() const { return !SaatKurumlari.isEmpty() || !HaftalikKurumlari.isEmpty(); }
};
// EkdersKullanimiBul: over every institution with a payroll database of the working year.
Kullanim KullanimBul(const Donem& donem, int kodu);
// The usage message: the name, the institutions by use, then the closing lines of the cancel
// (`iptal`) or of the tick guard.
QString KullanimMesaji(const QString& tanimi, const Kullanim& k, bool iptal);

// The outcome of a write in one institution.
struct KurumSonucu {
  enum class Durum { Yapildi, Basarisiz, VeritabaniYok };
  int KurumNo = 0;
  Durum durum = Durum::Yapildi;
  QString Mesaj;
};
// "1 nolu kurum: kaydedildi." ... one line per institution.
QStringList KurumRaporu(const std::vector<KurumSonucu>& sonuclar);

// The institutions a list save writes: the working one, or every one of Okullar.
QList<int> Kurumlar(const Donem& donem, bool tumu);
// Every institution of Okullar with its name (trimmed), by number.
std::vector<std::pair<int, QString>> KurumAdlari(const mvx::db::Database& sabitDb);

// EkdersleriKaydet: the order of the kinds (codes in grid order), then the period row into the
// working institution or into all (`tumKurumlarDonem`), then the used kinds (ticked codes in grid
// order) into the working institution or into all (`tumKurumlarAktif`). A kind left unticked that
// an institution uses (hours or weekly programme) is not taken from it: that institution is
// reported as failed and keeps its kinds.
struct ListeKaydi {
  std::vector<int> Kodlar;         // every grid row's code, in grid order
  std::vector<int> AktifKodlar;    // the ticked ones, in grid order
  DonemSatiri Donem;
  bool TumKurumlarDonem = false;
  bool TumKurumlarAktif = false;
};
std::vector<KurumSonucu> ListeyiKaydet(const Donem& donem, const ListeKaydi& k);

// EkdersIptalEt: the kind leaves every institution (its rows of the month in the hours, days,
// weekly programme and used kinds; results are kept: no result depends on a kind nobody used),
// each in one unit of work that tests again that nobody uses it there; the definition itself goes
// only when no institution failed, and the remaining kinds are numbered again.
std::vector<KurumSonucu> TanimIptalEt(const Donem& donem, int kodu);

// The standard kinds of the month (detailed: by the public spending system; else the six plain
// kinds) in place of the month's definitions, used by every institution, and the working
// institution's period row when it has none (or no valid start). Refused (IsHatasi) when a kind
// of the month is in use anywhere. Returns the number of kinds the month now has.
int StandartTanimlariYukle(const Donem& donem, bool detayli);

}  // namespace Module_EkDers
