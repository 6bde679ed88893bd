#pragma once
// Month and day names, period captions, nationality and personnel-kind lists, amounts in words
// and the small Turkish text helpers of the common library.

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/money/Para.h"


namespace Module_Ortak {
// The program's name: the title of its boxes that belong to no one screen (a box of a screen
// carries the screen's caption).
// (A function: constants of other files are made from it before main.)
inline QString ProgramAdi() { return QStringLiteral("Mavrolix"); }
// "OCAK".."ARALIK" for 1..12, "FARK 1".."FARK 10" for 13..22, an empty text otherwise.
QString AyAdiGetir(int ay);
// The menu caption of month index `ay`: "Ocak".."Aralık" for 1..12, "Fark 1".."Fark 10" for
// 13..22; empty for any other index.
QString AyMenuBasligi(int ay);
// Two-character month index for a month name ("02" for "Şubat" or "SUBAT"), two blanks when none.
QString AyNumarasi(const QString& ayAdi);
// Weekday name of the date: style 1 short ("Pzt"), 2 two letters ("pt"), any other the full name.
QString GunAdiGetir(const QDate& tarih, int stil);
// 31, 30, 29 or 28; 0 when the month forms no date.
int AyinSonGunu(long yil, int ay);
// The nationality entries in list order: "TC-TÜRKİYE" first, then codes 1 to 16.
QStringList Uyruklar();
// Nationality entry of the code; "TC-TÜRKİYE" for 0 and for any code other than 1 to 16.
QString UyrukAdi(const QString& kod);
// The name of personnel kind `tur` (Per_Ucretli 0..12); empty for another number.
QString PersonelTuruAdi(int tur);
}  // namespace Module_Ortak

namespace genelmodule {
// "<title> - <month name>/<year>" of month `ay` of the year `calismaYili` (its first four
// characters); a title already carrying " - month/year" loses it first. An empty text on failure.
QString FormCaption(const QString& baslik, int ay, const QString& calismaYili);
}  // namespace genelmodule

namespace Genel_Module_1 {
// The lira part (kurus = false) or the kuruş part of the amount in Turkish words followed by the
// currency unit name of the working year; with `diyez` enclosed in "#". Empty for a zero part.
// 1234,56 -> "#BİNİKİYÜZOTUZDÖRT#TL" and "#ELLİALTI#Krş". `calismaYili`: the year whose unit
// names are written (CalismaDonemi::ParaBirimleriBul).
QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez, const QString& calismaYili);
// The same with the unit names given (the report designer writes "YTL" and "YKR" whatever the year).
QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez, const QString& paraBirimi, const QString& kurusBirimi);
// The whole amount in words as the documents print it: the lira part and the kuruş part, each
// between "#" signs and followed by its unit name ("#BİNYÜZSEKSEN#TL#ELLİ#Krş"); empty for 0. The
// unit names are those of the year `calismaYili` of the document's period, or given.
QString TutarYaziylaDiyezli(const Para& tutar, const QString& calismaYili);
QString TutarYaziylaDiyezli(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi);
}  // namespace Genel_Module_1

namespace INFRA {
// Turkish upper case of the whole text (every i -> İ, every ı -> I).
QString UpperTr(const QString& deger);
// Overwrites the first occurrence of `aranan` in place, keeping the text's length.
QString Replaceit(const QString& metin, const QString& aranan, const QString& yeni);
// Replaces every occurrence, never searching an inserted replacement again.
QString ReplaceStr(const QString& metin, const QString& aranan, const QString& yeni);
// The pieces between separators, counted from 0; two separators in a row give an empty piece and
// a separator at the end an empty last piece. Without the separator: the text itself, alone.
QStringList SplitStr(const QString& metin, const QString& ayirici);
// The word with an apostrophe and the genitive suffix: Ahmet'in, Ali'nin, Okul'un.
QString IlgiEkiEkle(const QString& kelime, bool buyukHarf = false);
}  // namespace INFRA
