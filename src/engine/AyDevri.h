#pragma once
// What the month-end and year-end transfers cannot simply copy from a person's closing month into
// the new one: a promotion applied in the closing month, the garnishment and alimony files with
// this month's deductions added to their running totals, and the seniority months.
//
// The transfer (period closing) calls these once per person.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace genelmodule {

// Settles a promotion applied in the period's month (the closing month) into the person's record
// of the new month and clears the pending promotion.
//
// `yeniKayit` holds columns of the new month's Personel_Genel record by their names as written
// here; the caller saves the columns it then holds. First Per_KidemAy above 12 becomes 1. Then,
// when the person has a Personel_Terfi_Bilgileri row and the closing month's Personel_Genel row
// has a non-zero Per_TerfiOldu: Per_TerfiOldu = 0, Per_Terfi_Durumu = "", Per_Gorev = the trimmed
// Per_YUnvan, Per_Makam_Gosterge = Per_YMakam_Puan, and for kinds "H" and "T" with an actual
// promotion date Per_Kademe_Derece_Terfi_Tarihi = its day and month with the working year
// ("dd.MM.yyyy"; a date that does not read leaves the column alone); the pending row's
// Per_Terfi_Kodu becomes "" and Per_MaastaHesapla False (written here). Database errors throw
// IsHatasi ("Form_Personel:TerfiBilgileriniAktar").
void TerfiBilgileriniAktar(const Donem& donem, qint32 kisiNo, QVariantMap& yeniKayit);

}  // namespace genelmodule

namespace Module_Ortak {

// Totals over the garnishment files of the new month.
struct IcraToplamlari {
  Para kesilen;  // deducted so far (Per_Icra_Odenen of the new record)
  Para toplam;   // debt total (Per_Icra_Top)
  Para taahhut;  // monthly commitment (Per_Icra)
};

// Replaces the person's garnishment and alimony files of month `hedefAy` in `hedefDb` by updated
// copies of the files of month `kaynakAy` in `kaynakDb`, in one unit of work of `hedefDb` (an
// error leaves the target month's files as they were), and returns the sums over its garnishment
// files.
//
// `icraKullanilan` are the amounts deducted in the source month for the six garnishment slots, as
// the amounts already taken in the month give them; the slots are numbered as the engine numbers
// them (Hesaplama::IcraSlotuAlir: active garnishment files still owed, in file-number order).
// Every copy starts with nothing deducted this month (Per_Bu_Ay_Kesilen 0). An alimony file is
// carried unchanged and not counted; an inactive or settled garnishment file is carried unchanged
// and counted; one with a slot gets its slot added to the deducted amount (files after the sixth
// keep theirs) and is cleared to zeros when it has reached its total, else its commitment is
// capped at what remains. Routine "Form_Personel:IcraKesintiToplamlariBul".
IcraToplamlari IcraKesintiToplamlariBul(const mvx::db::Database& kaynakDb, qint32 kisiNo, int kaynakAy, int hedefAy,
                                        const mvx::db::Database& hedefDb, const std::array<Para, 6>& icraKullanilan);

// IcraKesintiToplamlariBul for every person of one transfer: the target table's columns, the files
// of month `kaynakAy` and the persons with files in month `hedefAy` are read once, when it is made
// (before the target month is touched), and the statements are kept. A person with files in
// neither month is passed over without touching the database. Each person is carried once; only
// this object writes the target month's files meanwhile. Errors throw IsHatasi as the function does.
class IcraDevri {
 public:
  IcraDevri(const mvx::db::Database& kaynakDb, int kaynakAy, int hedefAy, const mvx::db::Database& hedefDb);
  ~IcraDevri();
  IcraDevri(const IcraDevri&) = delete;
  IcraDevri& operator=(const IcraDevri&) = delete;
  IcraToplamlari aktar(qint32 kisiNo, const std::array<Para, 6>& icraKullanilan);

 private:
  struct Veri;
  std::unique_ptr<Veri> v_;
};

}  // namespace Module_Ortak

namespace MGenel {

// Seniority from `baslangic` to `bitis` (dates, or texts of dates): the whole months beyond the
// whole years (0..12), with the years in `yil`. When either value is no date, or the start is
// after the end, 0 and `yil` is left as it was. 01.01.2020-31.12.2020 gives 12 months and 0
// years; 15.03.2010-14.06.2020 2 months and 10 years.
int KidemSuresiBul(const QVariant& baslangic, const QVariant& bitis, int& yil);

}  // namespace MGenel
