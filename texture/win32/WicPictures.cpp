/*
 * Decodes a picture held in memory to RGBA words through WIC. DecodeWithWic readies COM and the
 * imaging factory, OpenFrame goes from the bytes to the first frame, and CopyRgba converts that
 * frame and hands the words over. The caller's WicPixels is filled only when everything has
 * succeeded.
 */
#include "WicPictures.h"

#include "ComHelpers.h"
#include "PictureReaders.h"

#include <wincodec.h>

#include <limits>
#include <new>

namespace orvex {

namespace {

const GUID& ContainerGuid(WicContainer container)
{
    return container == WicContainer::Png ? GUID_ContainerFormatPng : GUID_ContainerFormatJpeg;
}

WicOutcome OutcomeOf(HRESULT result)
{
    return result == E_OUTOFMEMORY ? WicOutcome::OutOfMemory : WicOutcome::Undecodable;
}

// The first frame, decoded by the codec of the container (wine's decodes
// the whole picture here).
HRESULT OpenFrame(IWICImagingFactory* factory, const std::uint8_t* data, std::size_t size,
                  WicContainer container, ComRef<IWICBitmapFrameDecode>& frame)
{
    ComRef<IWICStream> stream;
    HRESULT result = factory->CreateStream(stream.Out());
    // The stream reads the caller's bytes in place, so data must stay valid until CopyRgba is
    // done. The cast to DWORD loses nothing, since DecodeWithWic has refused longer input.
    if (SUCCEEDED(result))
        result = stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size));
    ComRef<IWICBitmapDecoder> decoder;
    if (SUCCEEDED(result))
        result = factory->CreateDecoder(ContainerGuid(container), nullptr, decoder.Out());
    if (SUCCEEDED(result))
        result = decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand);
    if (SUCCEEDED(result))
        result = decoder->GetFrame(0, frame.Out());
    return result;
}

// The frame's pixels as RGBA words, rows top first as WIC keeps them.
WicOutcome CopyRgba(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame,
                    WicPixels& pixels)
{
    UINT width = 0;
    UINT height = 0;
    HRESULT result = frame->GetSize(&width, &height);
    if (FAILED(result))
        return OutcomeOf(result);
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the pixel
    // limit.
    const std::uint64_t count = std::uint64_t{width} * height;
    // The size policy once more, on the size the codec read: another
    // program may have changed the bytes since the reader checked them.
    if (width > kMaxPictureSide || height > kMaxPictureSide ||
        count > std::uint64_t(kMaxPicturePixels))
        return WicOutcome::Undecodable;
    ComRef<IWICFormatConverter> converter;
    result = factory->CreateFormatConverter(converter.Out());
    // The target has no palette, so neither dithering nor a palette is asked for.
    if (SUCCEEDED(result))
        result = converter->Initialize(frame, GUID_WICPixelFormat32bppRGBA,
                                       WICBitmapDitherTypeNone, nullptr, 0.0,
                                       WICBitmapPaletteTypeCustom);
    if (FAILED(result))
        return OutcomeOf(result);
    // Allocated without throwing, so that a shortage becomes an outcome like the other failures.
    std::unique_ptr<std::uint32_t[]> words(new (std::nothrow) std::uint32_t[count]);
    if (!words)
        return WicOutcome::OutOfMemory;
    // A null rectangle means the whole frame. Rows are packed without padding: 100 x 50 pixels
    // give a stride of 400 and 20000 bytes. The byte count fits a UINT only while count stays
    // below 2^30, which kMaxPicturePixels has to ensure.
    result = converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(count * 4),
                                   reinterpret_cast<BYTE*>(words.get()));
    if (FAILED(result))
        return OutcomeOf(result);
    pixels.words = std::move(words);
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    return WicOutcome::Decoded;
}

}  // namespace

WicOutcome DecodeWithWic(const std::uint8_t* data, std::size_t size, WicContainer container,
                         WicPixels& pixels)
{
    // A memory stream takes a 32-bit length.
    if (size > std::numeric_limits<DWORD>::max())
        return WicOutcome::Undecodable;
    // Declared before the factory and the frame, so it is destroyed after them: interfaces must be
    // released while COM is still up on the thread.
    const ComOnThisThread com;
    if (!com.Usable())
        return WicOutcome::NoCodecs;
    ComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.OutVoid())))
        return WicOutcome::NoCodecs;
    ComRef<IWICBitmapFrameDecode> frame;
    const HRESULT result = OpenFrame(factory.Get(), data, size, container, frame);
    if (FAILED(result))
        return OutcomeOf(result);
    return CopyRgba(factory.Get(), frame.Get(), pixels);
}

}  // namespace orvex
