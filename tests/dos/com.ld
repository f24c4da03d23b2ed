/* A .COM file: one flat image, entered at 100h. DOS clears no memory, so .bss is in the image. */
OUTPUT_FORMAT(binary)
SECTIONS
{
    .image 0x100 : { *(.start) *(.text*) *(.rodata*) *(.data*) *(.bss*) }
    /DISCARD/ : { *(*) }
}
