#pragma once
// "TOPLU BİLGİ DEĞİŞTİRME" (frmTopluBilgiDegistirme) without a window: one duty title or one union
// name replaced by a new text wherever it is stored, in the payroll databases of the ticked
// institutions (every month and record) and in the shared definitions.
//
//   "Görev"    Personel_Genel.Per_Gorev, Personel_Terfi_Bilgileri.Per_YUnvan,
//              Personel_Terfii.per_eski_unvan and per_yeni_unvan, Sabit_UnvanTazminat_Bilgileri.Sb_Unvan;
//              shared: GorevTanimlari.GorevKodu and GorevTanimi (every duty group);
//   "Sendika"  Personel_Genel.Per_Sendika_Adi; shared: Sendika_Bilgileri.Sendika_Adi.
//
// Only a whole field equal to the old text changes (values bound, so a "'" is an ordinary letter).
// A blank old or new text, the same text twice, and a duty group or the union table that already
// holds the new text beside the old one are refused before anything runs. Each institution is one
// unit of work on its own connection (a failed one is left whole and named); the shared
// definitions change last, in one unit of work, and only when every ticked institution with a
// database changed, so a run stopped or failed halfway is finished by running it again.

#include <QString>
#include <QStringList>

#include "bulk/KurumIslemleri.h"

namespace TopluBilgiDegistirme {

enum class Islem { Gorev, Sendika, Yok };
// "Görev" or "Sendika" (the menu's IslemKodu); anything else is Yok.
Islem IslemOku(const QString& islemKodu);
QString Baslik(Islem islem);
// " Eski Görev" / " Yeni Görev", " Eski Sendika" / " Yeni Sendika".
QString EskiEtiketi(Islem islem);
QString YeniEtiketi(Islem islem);

// ComboYukle: a blank entry, then the duty titles (GorevKodu in order, once per duty group) or the
// union names (in the table's order).
QStringList EskiDegerler(const mvx::db::Database& sabitDb, Islem islem);

// Refuses what may not run (IsHatasi with the message for the user).
void Denetle(const mvx::db::Database& sabitDb, Islem islem, const QString& eski, const QString& yeni);
// The question before the run.
QString Soru(Islem islem, const QString& eski, const QString& yeni, int kurumSayisi);

// The statements of one institution (inside the caller's unit of work): rows changed.
qint64 KurumdaDegistir(const mvx::db::Database& bordroDb, Islem islem, const QString& eski, const QString& yeni);
// The shared definitions, in one unit of work: rows changed.
qint64 OrtakTanimlariDegistir(const mvx::db::Database& sabitDb, Islem islem, const QString& eski, const QString& yeni);

struct Sonuc {
  Toplu::KurumRaporu rapor;
  bool ortakDegisti = false;
  qint64 ortakSayi = 0;
  QString metin() const;
};
// The run (cmdIslem): Denetle, every ticked institution, then the shared definitions.
Sonuc Degistir(const Donem& secili, Islem islem, const QString& eski, const QString& yeni,
               const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace TopluBilgiDegistirme
