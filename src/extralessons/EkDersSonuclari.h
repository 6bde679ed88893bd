#pragma once
// A person's stored extra lessons of a result month (1..12, 98, 99) in the payroll database: the
// result row (Ekders_Hesaplari), the hours, rate and pay per kind (Ekders_Detaylari) and the
// hours per kind and day (Ekders_Saatleri). The writers and deleters act on one person and run in
// the caller's unit of work when there is one; database errors throw.

#include <QList>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "extralessons/EkDersKaydi.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

void EkdersHesabiSil(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);
void EkdersDetaylariSil(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);
void EkdersSaatleriSil(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);

// Replaces the person's detail rows of result month kayit.Ay: one row per kind with hours, with
// the kind's hours, hourly rate and pay as the record holds them. A kind's hours below 0 throw
// IsHatasi, nothing written.
void EkdersDetaylariYaz(const mvx::db::Database& db, const EkDersDonemBilgisi& kayit, qint32 personelNo);
// Replaces the person's day rows of result month kayit.Ay: one row per kind and day with hours.
// The total paid is the sum of the day rows: a day below 0, or a kind whose hours (SaatToplami)
// are not the sum of its days, throws IsHatasi naming the person's number and the kind, nothing
// written.
void EkdersSaatleriYaz(const mvx::db::Database& db, const EkDersDonemBilgisi& kayit, qint32 personelNo);

// Adds the person's result row of `sonucAyi` (the caller deleted the old one).
void EkdersHesabiYaz(const mvx::db::Database& db, int sonucAyi, qint32 personelNo, const EkDersSonucu& sonuc);
// The writes of a calculation, for one person after another: each statement prepared once and
// run again for every person. It has no unit of work of its own: every person is written inside
// the caller's unit (a calculation's unit of the person), which keeps or drops his rows together.
class EkDersYazici {
 public:
  explicit EkDersYazici(const mvx::db::Database& db);
  ~EkDersYazici();
  EkDersYazici(const EkDersYazici&) = delete;
  EkDersYazici& operator=(const EkDersYazici&) = delete;
  // As EkdersHesabiSil, EkdersDetaylariYaz (inside the caller's unit) and EkdersHesabiYaz.
  void hesabiSil(int sonucAyi, qint32 personelNo);
  void detaylariYaz(const EkDersDonemBilgisi& kayit, qint32 personelNo);
  void hesabiYaz(int sonucAyi, qint32 personelNo, const EkDersSonucu& sonuc);

 private:
  struct Ifadeler;
  std::unique_ptr<Ifadeler> i_;
};

// The person's result row of `sonucAyi`; std::nullopt when there is none. Texts are trimmed.
std::optional<EkDersSonucu> EkdersHesabiOku(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);

// The salary coefficient the stored results of `kisiler` in result month `sonucAyi` (the rows with
// hours) were paid by: the coefficient their hourly rates were worked out of, kept on the rows. A
// document prints rates of that coefficient, never of the month's as it stands now. std::nullopt
// when no row has hours, when a row keeps none (paid before it was kept) or the rows were paid by
// different ones; `aciklama` (when given) then says why the rates are left out.
std::optional<double> OdenenMaasKatsayisi(const mvx::db::Database& db, int sonucAyi, const QList<qint32>& kisiler,
                                          QString* aciklama = nullptr);

// Loads the person's stored extra lessons of result month kayit.Ay into the record: for every
// kind (or only the kind at 0-based position `tur`) its hours, hourly rate and pay (0 without a
// detail row) and its day hours (0 for a day without a row; one query per table). With every kind
// asked, also returns the stored result (std::nullopt without a row); with one kind, nothing.
std::optional<EkDersSonucu> EKDERS_HESAPLARI_DOLDUR(const mvx::db::Database& db, EkDersDonemBilgisi& kayit,
                                                    qint32 personelNo, int tur = -1);

}  // namespace Module_EkDers
